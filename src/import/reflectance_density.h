#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "import/density_weights.h"

namespace quendal {

/// A response's weights at the wavelengths a file holds: the standard's spectral product where
/// the file has a reading, nothing elsewhere (those weights drop out and the rest count in full
/// proportion).
class HeldWeights {
  public:
    /// `wavelengths` in nm, one per spectral field, in field order.
    HeldWeights(DensityResponse response, std::span<const int> wavelengths);

    /// Whether any weight falls on a held wavelength.
    bool covered() const { return total_ > 0.0; }
    /// Whether the field at `index` carries weight.
    bool weighs(std::size_t index) const { return weights_[index] > 0.0; }
    /// The absolute density -log10(sum w R / sum w) of reflectances (fractions) in field order.
    double density(std::span<const double> reflectances) const;

  private:
    std::vector<double> weights_;
    double total_ = 0.0;
};

/// The wavelength a spectral field holds, from names such as SPECTRAL_NM380, SPECTRAL_NM_380,
/// SPECTRAL_380, SPEC_380 or nm380 (any letter case); none for any other field.
std::optional<int> wavelengthOfField(std::string_view fieldName);

}  // namespace quendal
