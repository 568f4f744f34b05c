#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "curves/ink_densities.h"

namespace quendal {

/// How far a density may read below a lighter step before the ramp counts as falling there:
/// what a densitometer's repeatability (about 0.01 D a reading) explains between two patches.
inline constexpr double kReadingNoise = 0.02;

/// Where a ramp, lightest step first, falls further than reading noise explains.
struct RampFalls {
    std::size_t steps = 0;  // steps below a lighter step by more than kReadingNoise
    double deepest = 0.0;   // the most any step lies below the darkest lighter step
};

/// The falls of one ramp: a step falls where its density lies more than kReadingNoise below the
/// densest step before it, so a slow slide counts as well as a sudden drop.
RampFalls rampFalls(std::span<const double> densities);

/// What a build says of ramps that fall, in the curves file's ink order: "the cyan ramp falls
/// at 5 of 17 steps, up to 0.412 D below a lighter one; ...: more than reading noise explains,
/// so check the measurement before these curves go to the RIP". Empty when none falls.
std::string fallsWarning(const InkDensities& inks);

}  // namespace quendal
