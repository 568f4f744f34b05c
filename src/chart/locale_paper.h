#pragma once

#include <string_view>

namespace quendal::chart {

/// The chart's paper when none is asked for: Letter where the user's locale prints on Letter,
/// otherwise A4.
std::string_view localePaperName();

}  // namespace quendal::chart
