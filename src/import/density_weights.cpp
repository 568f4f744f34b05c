#include "import/density_weights.h"

namespace quendal {
namespace {

// The spectral products of ISO 5-3 (Photography and graphic technology - Density measurements -
// Part 3: Spectral conditions) at 10 nm, turned from the standard's log10 form (peak 5.000) into
// linear weights with peak 100. The numbers are those tabulated by python-colormath
// (colormath/density_standards.py, 340-830 nm); beyond 770 nm every weight is zero. Status T and
// Status E differ in their blue response; their red and green differ only in the last digit of
// a far wing. A flat spectrum gives the same density under every response, so only the shape of
// each table matters.

constexpr SpectralProduct kStatusTRed = {{
    0.00, 0.00,  0.00,   0.00,  0.00,  0.00,  0.00,  0.00,  // 340 nm
    0.00, 0.00,  0.00,   0.00,  0.00,  0.00,  0.00,  0.00,  // 420 nm
    0.00, 0.00,  0.00,   0.00,  0.00,  0.00,  0.00,  0.06,  // 500 nm
    0.45, 29.99, 100.00, 84.92, 54.95, 25.00, 10.00, 5.00,  // 580 nm
    1.50, 0.50,  0.30,   0.15,  0.05,  0.01,  0.00,  0.00,  // 660 nm
    0.00, 0.00,  0.00,   0.00,                              // 740 nm
}};

constexpr SpectralProduct kStatusTGreen = {{
    0.00,  0.00,  0.00,  0.00,   0.00,  0.00,  0.00,  0.00,   // 340 nm
    0.00,  0.00,  0.00,  0.00,   0.00,  0.00,  1.00,  5.00,   // 420 nm
    27.99, 68.08, 92.04, 100.00, 87.90, 66.07, 41.98, 21.98,  // 500 nm
    8.99,  2.50,  0.70,  0.09,   0.01,  0.00,  0.00,  0.00,   // 580 nm
    0.00,  0.00,  0.00,  0.00,   0.00,  0.00,  0.00,  0.00,   // 660 nm
    0.00,  0.00,  0.00,  0.00,                                // 740 nm
}};

constexpr SpectralProduct kStatusTBlue = {{
    0.00,  0.01,  0.02,  0.10,  0.30,   1.50,  6.00,  16.98,  // 340 nm
    39.99, 59.98, 82.04, 93.97, 100.00, 97.05, 84.92, 65.01,  // 420 nm
    39.99, 17.99, 5.00,  0.20,  0.04,   0.00,  0.00,  0.00,   // 500 nm
    0.00,  0.00,  0.00,  0.00,  0.00,   0.00,  0.00,  0.00,   // 580 nm
    0.00,  0.00,  0.00,  0.00,  0.00,   0.00,  0.00,  0.00,   // 660 nm
    0.00,  0.00,  0.00,  0.00,                                // 740 nm
}};

constexpr SpectralProduct kStatusERed = {{
    0.00, 0.00,  0.00,   0.00,  0.00,  0.00,  0.00,  0.00,  // 340 nm
    0.00, 0.00,  0.00,   0.00,  0.00,  0.00,  0.00,  0.00,  // 420 nm
    0.00, 0.00,  0.00,   0.00,  0.00,  0.00,  0.01,  0.06,  // 500 nm
    0.45, 29.99, 100.00, 84.92, 54.95, 25.00, 10.00, 5.00,  // 580 nm
    1.50, 0.50,  0.30,   0.15,  0.05,  0.01,  0.00,  0.00,  // 660 nm
    0.00, 0.00,  0.00,   0.00,                              // 740 nm
}};

constexpr SpectralProduct kStatusEGreen = {{
    0.00,  0.00,  0.00,  0.00,   0.00,  0.00,  0.00,  0.00,   // 340 nm
    0.00,  0.00,  0.00,  0.00,   0.00,  0.01,  1.00,  5.00,   // 420 nm
    27.99, 68.08, 92.04, 100.00, 87.90, 66.07, 41.98, 21.98,  // 500 nm
    8.99,  2.50,  0.70,  0.09,   0.01,  0.00,  0.00,  0.00,   // 580 nm
    0.00,  0.00,  0.00,  0.00,   0.00,  0.00,  0.00,  0.00,   // 660 nm
    0.00,  0.00,  0.00,  0.00,                                // 740 nm
}};

constexpr SpectralProduct kStatusEBlue = {{
    0.00,  0.00,  0.00,   0.01,  0.27,  2.70,  13.00, 29.99,  // 340 nm
    59.98, 82.04, 100.00, 90.99, 76.03, 46.99, 17.99, 6.00,   // 420 nm
    0.80,  0.05,  0.01,   0.00,  0.00,  0.00,  0.00,  0.00,   // 500 nm
    0.00,  0.00,  0.00,   0.00,  0.00,  0.00,  0.00,  0.00,   // 580 nm
    0.00,  0.00,  0.00,   0.00,  0.00,  0.00,  0.00,  0.00,   // 660 nm
    0.00,  0.00,  0.00,   0.00,                               // 740 nm
}};

constexpr SpectralProduct kIsoVisual = {{
    0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.01,  0.02,    // 340 nm
    0.08,  0.28,  0.65,  1.23,  2.22,  3.82,  6.58,  10.99,   // 420 nm
    18.88, 32.58, 50.35, 66.83, 80.35, 90.57, 97.50, 100.00,  // 500 nm
    97.50, 90.36, 79.80, 67.14, 53.83, 39.17, 27.10, 17.30,   // 580 nm
    10.30, 5.61,  3.09,  1.54,  0.80,  0.42,  0.22,  0.11,    // 660 nm
    0.05,  0.03,  0.01,  0.01,                                // 740 nm
}};

}  // namespace

const SpectralProduct& spectralProductOf(DensityResponse response) {
    switch (response) {
        case DensityResponse::StatusTRed:
            return kStatusTRed;
        case DensityResponse::StatusTGreen:
            return kStatusTGreen;
        case DensityResponse::StatusTBlue:
            return kStatusTBlue;
        case DensityResponse::StatusERed:
            return kStatusERed;
        case DensityResponse::StatusEGreen:
            return kStatusEGreen;
        case DensityResponse::StatusEBlue:
            return kStatusEBlue;
        case DensityResponse::Visual:
            break;
    }
    return kIsoVisual;
}

std::string_view responseName(DensityResponse response) {
    switch (response) {
        case DensityResponse::StatusTRed:
            return "Status T red";
        case DensityResponse::StatusTGreen:
            return "Status T green";
        case DensityResponse::StatusTBlue:
            return "Status T blue";
        case DensityResponse::StatusERed:
            return "Status E red";
        case DensityResponse::StatusEGreen:
            return "Status E green";
        case DensityResponse::StatusEBlue:
            return "Status E blue";
        case DensityResponse::Visual:
            break;
    }
    return "ISO visual";
}

}  // namespace quendal
