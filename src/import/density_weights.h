#pragma once

#include <array>
#include <string_view>

namespace quendal {

/// Densitometric responses of ISO 5-3 that a density can be computed with from a spectrum.
enum class DensityResponse {
    StatusTRed,
    StatusTGreen,
    StatusTBlue,
    StatusERed,
    StatusEGreen,
    StatusEBlue,
    Visual
};

/// A response's spectral product at every 10 nm from kSpectralProductFirstNm: its relative
/// weight (peak 100), zero where the response has none.
inline constexpr int kSpectralProductFirstNm = 340;
inline constexpr int kSpectralProductStepNm = 10;
inline constexpr std::size_t kSpectralProductCount = 44;  // 340 ... 770 nm
using SpectralProduct = std::array<double, kSpectralProductCount>;

const SpectralProduct& spectralProductOf(DensityResponse response);

/// How a summary names the response, e.g. "Status T red".
std::string_view responseName(DensityResponse response);

}  // namespace quendal
