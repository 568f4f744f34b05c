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
    const int fractionDecimals = patternDecimals(kFractionPattern);
    const int densityDecimals = patternDecimals(kDensityPattern);
    TextList lines;
    // Each line is put together in one buffer, kept from line to line: what formatReal writes,
    // without its string and the concatenations' for every number.
    std::string line;
    for (const Ink ink : kCurvesFileInks) {
        lines.push_back(std::string(inkWord(ink)) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            line.clear();
            appendFixed(line, ladder[p].hexPercent, fractionDecimals, decimalSeparator);
            line += ' ';
            appendFixed(line, inks[ink].at(p), densityDecimals, decimalSeparator);
            line += ' ';
            line += std::to_string(ladder[p].hexSets);
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace quendal
