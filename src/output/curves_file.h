#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "curves/ink_densities.h"
#include "curves/step_ladder.h"
#include "text/number_text.h"
#include "text/problem.h"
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

namespace messages {
inline constexpr std::string_view kCalibrationFileReadError =
    "Quendal Calibration (input) file error.";
}  // namespace messages

/// What a calibration curves file read back holds: its steps and each ink's densities.
struct CurveSections {
    std::vector<LadderStep> ladder;
    InkDensities densities;
};

/// Whether `lines` begin as a calibration curves file does: a first line that is not empty
/// holding an ink's name and a step count ("cyan 33").
bool looksLikeCurveSections(const TextList& lines);

/// Reads the lines of a calibration curves file, as this program writes it or a lab keeps it:
/// the four sections in any order, each the same steps, numbers under `decimalSeparator` or a
/// full stop. A problem names the line and what is wrong there.
Result<CurveSections> readCurveSections(const TextList& lines, std::string_view decimalSeparator);

}  // namespace quendal
