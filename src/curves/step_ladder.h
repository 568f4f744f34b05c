#pragma once

#include <cstdint>
#include <vector>

namespace quendal {

inline constexpr std::int32_t kTopDeviceValue = 255;
inline constexpr std::int32_t kDeviceLevels = 256;

/// How far, as a coverage fraction, a measured level may lie from a step's coverage and still be
/// that step: half an 8-bit level and the rounding of two decimals of percent (0.21 %), less than
/// the 0.39 % steps lie apart at least.
inline constexpr double kStepSlack = 0.0021;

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
