#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "curves/ink_densities.h"

namespace quendal {

/// A step whose density is at or below the density of the step before it.
struct NonRisingStep {
    std::int32_t step = 0;  // counted from 1, the lowest coverage first
    double density = 0.0;
    double previous = 0.0;  // density of the step before
};

/// Of a ramp's range: beyond the step where an ink stops, its density rises by less than this
/// share. Peers offer a limit where an ink's density stops paying for the ink laid down; two
/// percent of the range is about what a densitometer's repeatability leaves to read.
inline constexpr double kInkStopShare = 0.02;

/// What a print lab checks first on a ramp: its extremes, its range, where it fails to rise and
/// where it stops rising.
struct RampReport {
    double lowest = 0.0;
    double highest = 0.0;
    double range = 0.0;  // highest - lowest
    std::vector<NonRisingStep> nonRising;
    /// The first step (counted from 1) beyond which no step reads more than kInkStopShare of the
    /// range above it: the last step for a ramp that rises to its end; none for a ramp that does
    /// not rise at all.
    std::optional<std::int32_t> stopsAt;
};

/// The report of one ramp. A step does not rise when its density is less than or equal to the
/// one before, compared at full precision as auto-correction compares them. An empty ramp has
/// all zeros and no steps.
RampReport reportRamp(const DensityList& densities);

/// The step (counted from 1) where a ramp stops rising: the first beyond which density rises by
/// less than `share` of the ramp's range (highest less lowest). None when the range is zero.
std::optional<std::int32_t> stopStep(const DensityList& densities, double share);

}  // namespace quendal
