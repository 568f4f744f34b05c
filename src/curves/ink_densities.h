#pragma once

#include <string>
#include <vector>

#include "input/ink.h"

namespace quendal {

/// Densities of one ink ramp, lowest coverage first.
using DensityList = std::vector<double>;

/// The four ramps of a density file.
using InkDensities = PerInk<DensityList>;

/// One measured level of an ink: its coverage fraction (0 ... 1) and the row density (the mean
/// of its four readings, repeats averaged first) the density text passes through there.
struct MeasuredLevel {
    double coverage = 0.0;
    double density = 0.0;
    std::string patches;     // where it was printed on the chart ("C5", "A3, F9"); empty: unnamed
};

/// Each ink's measured levels, where a density text was made from measurements.
using MeasuredLevels = PerInk<std::vector<MeasuredLevel>>;

}  // namespace quendal
