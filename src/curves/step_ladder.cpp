#include "curves/step_ladder.h"

#include <algorithm>

#include "curves/rounder.h"

namespace quendal {

std::int32_t stepWidth(std::int32_t iSets) {
    const double testFloat = static_cast<double>(kDeviceLevels) / (iSets - 1);
    const auto iSetsIncrement = static_cast<std::int32_t>(Rounder(testFloat, 0));
    if (iSets <= 2) {
        return iSetsIncrement;
    }
    // Step iSets - 2 is the lowest that follows the width; it must not fall below 0.
    return std::min(iSetsIncrement, kTopDeviceValue / (iSets - 2));
}

std::vector<LadderStep> buildLadder(std::int32_t iSets) {
    const std::int32_t width = stepWidth(iSets);
    std::vector<LadderStep> ladder;
    ladder.reserve(static_cast<std::size_t>(std::max(iSets, 0)));
    for (std::int32_t p = 0; p < iSets; ++p) {
        LadderStep step;
        step.hexSets = p == iSets - 1 ? 0 : kTopDeviceValue - width * p;
        step.hexPercent =
            static_cast<float>(static_cast<double>(kDeviceLevels - step.hexSets) / kDeviceLevels);
        ladder.push_back(step);
    }
    return ladder;
}

}  // namespace quendal
