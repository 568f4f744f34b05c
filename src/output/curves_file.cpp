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
    // Every section walks the same steps, so each fraction is formatted once.
    std::vector<std::string> fractions;
    fractions.reserve(ladder.size());
    for (const LadderStep& step : ladder) {
        fractions.push_back(formatReal(kFractionPattern, step.hexPercent));
    }
    for (const auto& [ink, densities] : sections) {
        contents.push_back(std::string(ink) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            contents.emplace_back(fractions[p]);
            contents.appendToBack(" ");
            contents.appendToBack(formatReal(kDensityPattern, densities->at(p)));
            contents.appendToBack(" ");
            contents.appendToBack(std::to_string(ladder[p].hexSets));
        }
    }
    return contents;
}

}  // namespace quendal
