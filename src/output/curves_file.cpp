#include "output/curves_file.h"

#include <array>

#include "output/step_ladder.h"

namespace quendal {

TextList buildCurveSections(const InkDensities& inks, std::int32_t iSets,
                            const RealFormatter& formatReal) {
    const std::array<NamedRamp, 4> sections = rampsInFileOrder(inks);
    const std::vector<LadderStep> ladder = buildLadder(iSets);
    TextList contents;
    contents.reserve(sections.size() * (ladder.size() + 1));
    for (const auto& [ink, densities] : sections) {
        contents.push_back(std::string(ink) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            contents.push_back(formatReal(kFractionPattern, ladder[p].hexPercent) + " " +
                               formatReal(kDensityPattern, densities->at(p)) + " " +
                               std::to_string(ladder[p].hexSets));
        }
    }
    return contents;
}

}  // namespace quendal
