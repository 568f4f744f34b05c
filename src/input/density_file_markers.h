#pragma once

#include <array>
#include <string_view>

namespace quendal {

/// The column header line a density file must carry (not as its first line): six column names,
/// each followed by a tab.
inline constexpr std::string_view kColumnHeaderLine =
    "SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t";
/// The column names of the header, in their order: the names by which a field is reported.
inline constexpr std::array<std::string_view, 6> kColumnNames = {
    "SAMPLE_ID", "SAMPLE_NAME", "D_RED", "D_GREEN", "D_BLUE", "D_VIS"};
inline constexpr std::string_view kBeginDataLine = "BEGIN_DATA";
inline constexpr std::string_view kEndDataLine = "END_DATA";

}  // namespace quendal
