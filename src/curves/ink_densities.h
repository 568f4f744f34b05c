#pragma once

#include <vector>

namespace quendal {

/// Densities of one ink ramp, lowest coverage first.
using DensityList = std::vector<double>;

/// The four ramps of a density file.
struct InkDensities {
    DensityList cyanArray;
    DensityList magentaArray;
    DensityList yellowArray;
    DensityList blackArray;
};

}  // namespace quendal
