#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "curves/ink_densities.h"
#include "text/problem.h"

namespace quendal {

/// How far a ramp has moved from an earlier reading of the same ink.
struct RampDifference {
    std::vector<double> differences;  // current minus earlier, one per current step
    double largest = 0.0;             // the largest absolute difference
    std::int32_t largestStep = 0;     // its step, counted from 1; the first of equals
    double mean = 0.0;                // the mean absolute difference
};

/// Compares `current`, read at the coverage `levels`, with `earlier`, read at `earlierLevels`
/// (both rising, one level per density). Where the levels are the same the densities are
/// compared as they are; otherwise the earlier ramp is read at the current levels off the
/// monotone curve through it (resampleMonotone), so a ramp of another step count compares too.
/// A problem when a ramp and its levels differ in length, or when the earlier ramp cannot be
/// resampled at the current levels.
Result<RampDifference> compareRamp(std::span<const double> levels, const DensityList& current,
                                   std::span<const double> earlierLevels,
                                   const DensityList& earlier);

}  // namespace quendal
