#pragma once

#include "curves/ink_densities.h"

namespace quendal {

enum class SmoothingStatus {
    Smoothed,        // every reading but the first and last may have moved
    LeftAsMeasured,  // fewer than three steps, or a last reading not above the first
};

/// Smooths a ramp into one that never falls, keeping its first (paper) and last (solid) readings
/// as measured: every reading between is weighed with its neighbours (1, 2, 1), then where the
/// weighed values still fall they are pooled into their mean (pool adjacent violators), and
/// none may leave the range of the two ends. A ramp whose last reading is not above its first
/// cannot rise between them and is left as measured.
SmoothingStatus smoothRamp(DensityList& ramp);

}  // namespace quendal
