#include "import/reflectance_density.h"

#include <gtest/gtest.h>

#include <vector>

namespace quendal {
namespace {

constexpr std::array kAllResponses = {DensityResponse::StatusTRed,   DensityResponse::StatusTGreen,
                                      DensityResponse::StatusTBlue,  DensityResponse::StatusERed,
                                      DensityResponse::StatusEGreen, DensityResponse::StatusEBlue,
                                      DensityResponse::Visual};

std::vector<int> wavelengths(int first, int last, int step = 10) {
    std::vector<int> nm;
    for (int w = first; w <= last; w += step) {
        nm.push_back(w);
    }
    return nm;
}

TEST(SpectralDensity, FlatHalfReflectanceIsPoint301UnderEveryResponse) {
    for (const auto& held : {wavelengths(340, 770), wavelengths(380, 730), wavelengths(400, 700)}) {
        const std::vector<double> flat(held.size(), 0.5);
        for (const DensityResponse response : kAllResponses) {
            EXPECT_NEAR(HeldWeights(response, held).density(flat), 0.30103, 5e-6)
                << responseName(response) << " over " << held.size() << " wavelengths";
        }
    }
}

// Reflectance 0.1 below 500 nm and 1.0 from 500 nm, over 380-730 nm. The sums are the table's
// weights added by hand over those wavelengths (Status T blue: 647.74 below 500 nm, 63.22 from
// it; Status E blue: 525.98 and 0.86; visual: 25.88 and 1031.35; Status T green: 6.00 and
// 518.33), so D = -log10((0.1 * below + from) / (below + from)).
TEST(SpectralDensity, SteppedSpectrumMatchesHandSums) {
    const std::vector<int> held = wavelengths(380, 730);
    std::vector<double> stepped;
    for (const int nm : held) {
        stepped.push_back(nm < 500 ? 0.1 : 1.0);
    }
    const struct {
        DensityResponse response;
        double density;
    } cases[] = {
        {DensityResponse::StatusTRed, 0.0},       {DensityResponse::StatusTGreen, 0.004496},
        {DensityResponse::StatusTBlue, 0.744656}, {DensityResponse::StatusEBlue, 0.993666},
        {DensityResponse::Visual, 0.009675},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(HeldWeights(c.response, held).density(stepped), c.density, 2e-6)
            << responseName(c.response);
    }
}

TEST(SpectralDensity, WeightsOutsideTheHeldWavelengthsDropOut) {
    // Blue weights below 400 nm are dropped: a spectrum dark only there reads as white.
    const std::vector<int> held = wavelengths(400, 700);
    const std::vector<double> white(held.size(), 1.0);
    EXPECT_NEAR(HeldWeights(DensityResponse::StatusTBlue, held).density(white), 0.0, 1e-12);
    // Off the 10 nm grid a wavelength carries no weight.
    const HeldWeights offGrid(DensityResponse::Visual, std::vector<int>{555, 565});
    EXPECT_FALSE(offGrid.covered());
    const HeldWeights redOnly(DensityResponse::StatusTBlue, wavelengths(600, 700));
    EXPECT_FALSE(redOnly.covered());
}

TEST(SpectralDensity, SpectralFieldNamesGiveTheirWavelength) {
    const struct {
        const char* name;
        std::optional<int> nm;
    } cases[] = {
        {"SPECTRAL_NM380", 380}, {"SPECTRAL_NM_380", 380},
        {"SPECTRAL_380", 380},   {"SPEC_380", 380},
        {"spectral_nm730", 730}, {"nm500", 500},
        {"SPECTRAL_NM", {}},     {"SPECTRAL_NMX", {}},
        {"D_RED", {}},           {"SPEC_38O", {}},
        {"LAB_L", {}},           {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wavelengthOfField(c.name), c.nm) << c.name;
    }
}

}  // namespace
}  // namespace quendal
