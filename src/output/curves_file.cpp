#include "output/curves_file.h"

#include <array>

#include "output/step_ladder.h"

namespace quendal {

TextList buildCurveSections(const InkDensities& inks, std::int32_t iSets,
                            const RealFormatter& formatReal) {
    const std::array<NamedRamp, 4> sections = rampsInFileOrder(inks);
    const std::vector<LadderStep> ladder = buildLadder(iSets);
    // Room for every step line as densities make it ("0.003906 1.234 255"), so that the text
    // is built in one piece; longer lines still fit, after growing.
    constexpr std::size_t kStepLineLength = 20;
    const std::size_t lineCount = sections.size() * (ladder.size() + 1);
    TextList contents;
    contents.reserve(lineCount, lineCount * kStepLineLength);
    // Every section walks the same steps, so what a step line holds around its density (the
    // coverage fraction before, the step value after) is made once for all four.
    std::vector<std::string> befores;
    std::vector<std::string> afters;
    befores.reserve(ladder.size());
    afters.reserve(ladder.size());
    for (const LadderStep& step : ladder) {
        befores.push_back(formatReal(kFractionPattern, step.hexPercent) + " ");
        afters.push_back(" " + std::to_string(step.hexSets));
    }
    std::string line;
    line.reserve(kStepLineLength);
    for (const auto& [ink, densities] : sections) {
        contents.push_back(std::string(ink) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            line = befores[p];
            line += formatReal(kDensityPattern, densities->at(p));
            line += afters[p];
            contents.push_back(line);
        }
    }
    return contents;
}

}  // namespace quendal
