// The calibration curves file, as this writes it for 17 patches per ink (a blank between the
// numbers, CR LF after every line when saved):
//
//   cyan 17
//   0.003906 0.061 255
//   0.066406 0.118 239
//   ...
//   1.000000 1.402 0
//   magenta 17
//   ...
//   black 17
//   ...
//   1.000000 1.873 0
//
// Four sections, always cyan, magenta, yellow, black; each step pairs the coverage fraction
// (six decimals), the measured density (three decimals) and the device value.
#include "output/curves_file.h"

#include <string>

#include "curves/step_ladder.h"
#include "text/number_text.h"

namespace quendal {

TextList buildCurveSections(const InkDensities& inks, std::int32_t iSets,
                            std::string_view decimalSeparator) {
    const std::vector<LadderStep> ladder = buildLadder(iSets);
    TextList lines;
    for (const Ink ink : kCurvesFileInks) {
        lines.push_back(std::string(inkWord(ink)) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            lines.push_back(formatReal(kFractionPattern, ladder[p].hexPercent, decimalSeparator) +
                            " " + formatReal(kDensityPattern, inks[ink].at(p), decimalSeparator) +
                            " " + std::to_string(ladder[p].hexSets));
        }
    }
    return lines;
}

}  // namespace quendal
