#pragma once

#include <cstdint>
#include <vector>

#include "curves/ink_densities.h"

namespace quendal {

/// A step whose density is at or below the density of the step before it.
struct NonRisingStep {
    std::int32_t step = 0;  // counted from 1, the lowest coverage first
    double density = 0.0;
    double previous = 0.0;  // density of the step before
};

/// What a print lab checks first on a ramp: its extremes, its range and where it fails to rise.
struct RampReport {
    double lowest = 0.0;
    double highest = 0.0;
    double range = 0.0;  // highest - lowest
    std::vector<NonRisingStep> nonRising;
};

/// The report of one ramp. A step does not rise when its density is less than or equal to the
/// one before, compared at full precision as auto-correction compares them. An empty ramp has
/// all zeros and no steps.
RampReport reportRamp(const DensityList& densities);

}  // namespace quendal
