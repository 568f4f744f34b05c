#pragma once

#include <array>
#include <string_view>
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

/// One ramp with the lower-case ink word the curves file and every view name it by.
struct NamedRamp {
    std::string_view ink;
    const DensityList* densities;
};

/// The ramps in the order the curves file lists them: cyan, magenta, yellow, black.
inline std::array<NamedRamp, 4> rampsInFileOrder(const InkDensities& inks) {
    return {{
        {"cyan", &inks.cyanArray},
        {"magenta", &inks.magentaArray},
        {"yellow", &inks.yellowArray},
        {"black", &inks.blackArray},
    }};
}

}  // namespace quendal
