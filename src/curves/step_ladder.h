#pragma once

#include <cstdint>
#include <vector>

namespace quendal {

inline constexpr std::int32_t kTopDeviceValue = 255;
inline constexpr std::int32_t kDeviceLevels = 256;

/// One step of an ink ramp on the device scale.
struct LadderStep {
    std::int32_t hexSets = 0;  // device value, 255 at the first step down to 0 at the last
    float hexPercent = 0.0f;   // coverage fraction (256 - hexSets) / 256
};

/// The width of a step: 256 / (iSets - 1) rounded, lowered where needed so that every step but
/// the last stays at 0 or above (97 patches per ink: 2; 145 and 161: 1).
std::int32_t stepWidth(std::int32_t iSets);

/// The steps of a ramp of `iSets` patches: falling by the step width from 255, the last at 0.
std::vector<LadderStep> buildLadder(std::int32_t iSets);

}  // namespace quendal
