#pragma once

#include <string>
#include <vector>

namespace quendal::test {

/// Reflectance (fraction) of a patch of one ink (0 black, 1 cyan, 2 magenta, 3 yellow) at a
/// coverage in percent, at a wavelength in nm: plausible ink spectra over a slightly warm paper,
/// mixed by area with some dot gain.
double inkReflectance(int ink, double percent, int nm);

struct SpectralChartShape {
    std::vector<double> levels;  // per ink, in percent, with 0 and 100
    int repeats = 1;             // times each ink patch appears
    int paperPatches = 1;
    int totalPatches = 0;  // filled up with overprints; 0: none
    bool percent = false;  // reflectance in percent rather than fractions
    std::string spectralPrefix = "SPECTRAL_NM";
    int firstNm = 380;
    int lastNm = 730;
    bool sampleName = true;
    bool shuffled = true;  // patches in a scrambled (but fixed) order
};

/// The 21 levels per ink of an IT8.7/4-like chart.
std::vector<double> it874Levels();

/// A CGATS.17 spectral measurement file of that shape (LF line ends, tab separated).
std::string spectralChart(const SpectralChartShape& shape);

/// The IT8.7/4-like chart: 1,617 patches, 21 levels per ink, each ramp twice, paper four times.
std::string it874Chart();

}  // namespace quendal::test
