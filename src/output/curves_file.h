#pragma once

#include <cstdint>
#include <string_view>

#include "curves/ink_densities.h"
#include "text/number_text.h"
#include "text/text_list.h"

namespace quendal {

inline constexpr std::string_view kFractionPattern = "0.000000";
inline constexpr std::string_view kDensityPattern = "0.000";
static_assert(isNumberPattern(kFractionPattern) && isNumberPattern(kDensityPattern));

/// The lines of a calibration curves file: the sections cyan, magenta, yellow and black, each a
/// header "INK iSets" and one step line "fraction density deviceValue" per patch, the reals
/// written under the regional `decimalSeparator`. Every density list must hold at least `iSets`
/// values.
TextList buildCurveSections(const InkDensities& inks, std::int32_t iSets,
                            std::string_view decimalSeparator);

}  // namespace quendal
