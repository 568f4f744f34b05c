#pragma once

#include <string_view>

namespace quendal {

/// The column header line a density file must carry (not as its first line): six column names,
/// each followed by a tab.
inline constexpr std::string_view kColumnHeaderLine =
    "SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t";
inline constexpr std::string_view kBeginDataLine = "BEGIN_DATA";
inline constexpr std::string_view kEndDataLine = "END_DATA";

}  // namespace quendal
