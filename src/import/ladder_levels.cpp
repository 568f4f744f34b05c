#include "import/ladder_levels.h"

#include <algorithm>
#include <cmath>

#include "curves/step_ladder.h"
#include "input/patch_count.h"

namespace quendal {

std::vector<double> ladderPercents(std::int32_t steps) {
    std::vector<double> percents;
    for (const LadderStep& step : buildLadder(steps)) {
        // Exact in binary, as the chart prints it and its template writes it.
        percents.push_back((kDeviceLevels - step.hexSets) * 100.0 / kDeviceLevels);
    }
    return percents;
}

std::optional<std::vector<std::size_t>> ladderLevels(const std::vector<RampLevel>& levels,
                                                     std::int32_t steps) {
    std::vector<std::size_t> found;
    for (const double coverage : ladderPercents(steps)) {
        const auto nearest = std::ranges::min_element(
            levels, {}, [&](const RampLevel& level) { return std::abs(level.percent - coverage); });
        const auto index = static_cast<std::size_t>(nearest - levels.begin());
        if (nearest == levels.end() || std::abs(nearest->percent - coverage) > kLadderSlack ||
            (!found.empty() && index <= found.back())) {
            return std::nullopt;
        }
        found.push_back(index);
    }
    return found;
}

std::optional<std::int32_t> measuredLadder(const PerInk<std::vector<RampLevel>>& levels) {
    for (const std::int32_t steps : kPatchesPerInkCandidates) {
        const bool every = std::ranges::all_of(kDensityFileInks, [&](Ink ink) {
            const std::vector<RampLevel>& inkLevels = levels[ink];
            const auto paper = static_cast<std::size_t>(std::ranges::count_if(
                inkLevels, [](const RampLevel& level) { return level.percent == 0.0; }));
            return inkLevels.size() - paper == static_cast<std::size_t>(steps) &&
                   ladderLevels(inkLevels, steps).has_value();
        });
        if (every) {
            return steps;
        }
    }
    return std::nullopt;
}

}  // namespace quendal
