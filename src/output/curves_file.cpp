#include "output/curves_file.h"

#include <array>

#include "output/step_ladder.h"
#include "platform/number_text.h"

namespace quendal {

TextList buildCurveSections(const InkDensities& inks, std::int32_t iSets,
                            std::string_view decimalSeparator) {
    const std::array<NamedRamp, 4> sections = rampsInFileOrder(inks);
    const std::vector<LadderStep> ladder = buildLadder(iSets);
    const int fractionDecimals = patternDecimals(kFractionPattern);
    const int densityDecimals = patternDecimals(kDensityPattern);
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
        std::string& before = befores.emplace_back();
        appendFixed(before, step.hexPercent, fractionDecimals, decimalSeparator);
        before += ' ';
        afters.push_back(" " + std::to_string(step.hexSets));
    }
    for (const auto& [ink, densities] : sections) {
        contents.push_back(std::string(ink) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            const double density = densities->at(p);
            contents.buildBack([&](std::string& line) {
                line += befores[p];
                appendFixed(line, density, densityDecimals, decimalSeparator);
                line += afters[p];
            });
        }
    }
    return contents;
}

}  // namespace quendal
