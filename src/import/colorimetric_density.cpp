#include "import/colorimetric_density.h"

#include <algorithm>
#include <cmath>

namespace quendal {
namespace {

// An affine map can reach zero or below far from the colours it was fitted on. Densitometers
// read up to about 3.0 and a glossy inkjet black reaches 2.7, so the estimate stops there.
const double kLowestReflectance = std::pow(10.0, -kLargestEstimatedDensity);

double reflectanceOf(const BandMap& band, const Tristimulus& d50) {
    return band.constant + band.x * d50.x + band.y * d50.y + band.z * d50.z;
}

}  // namespace

Readings densitiesFromColorimetry(const Tristimulus& d50, std::optional<Ink> ink,
                                  DensityStatus status) {
    const ColorimetricMap& map = colorimetricMap(ink, status);
    Readings readings{};
    for (std::size_t i = 0; i < readings.size(); ++i) {
        readings[i] = -std::log10(std::max(reflectanceOf(map[i], d50), kLowestReflectance));
    }
    return readings;
}

}  // namespace quendal
