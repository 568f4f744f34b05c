#include "import/reflectance_density.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace quendal {
namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

}  // namespace

HeldWeights::HeldWeights(DensityResponse response, std::span<const int> wavelengths) {
    const SpectralProduct& product = spectralProductOf(response);
    weights_.reserve(wavelengths.size());
    for (const int nm : wavelengths) {
        const int offset = nm - kSpectralProductFirstNm;
        const bool onGrid =
            offset >= 0 && offset % kSpectralProductStepNm == 0 &&
            static_cast<std::size_t>(offset / kSpectralProductStepNm) < kSpectralProductCount;
        const double weight =
            onGrid ? product[static_cast<std::size_t>(offset / kSpectralProductStepNm)] : 0.0;
        weights_.push_back(weight);
        total_ += weight;
    }
}

double HeldWeights::density(std::span<const double> reflectances) const {
    double weighted = 0.0;
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        weighted += weights_[i] * reflectances[i];
    }
    return -std::log10(weighted / total_);
}

std::optional<int> wavelengthOfField(std::string_view fieldName) {
    const std::string name = upper(fieldName);
    // Longest first, so that SPECTRAL_NM_ is not read as SPECTRAL_ followed by "NM_380".
    static constexpr std::array<std::string_view, 6> kPrefixes = {
        "SPECTRAL_NM_", "SPECTRAL_NM", "SPECTRAL_", "SPEC_", "NM_", "NM"};
    for (const std::string_view prefix : kPrefixes) {
        if (!name.starts_with(prefix)) {
            continue;
        }
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        int nm = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nm);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
            nm > 0) {
            return nm;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace quendal
