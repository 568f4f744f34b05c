#include "import/colorimetric_density.h"

#include <cmath>

namespace quendal {
namespace {

// Below this a band reflectance is no estimate: the map has left the colours it was fitted
// on (densitometers read up to about 3.0, a reflectance of 0.001).
const double kLowestReflectance = std::pow(10.0, -3.0);

double reflectanceOf(const BandMap& band, const Tristimulus& d50) {
    return band.constant + band.x * d50.x + band.y * d50.y + band.z * d50.z;
}

}  // namespace

const ColorimetricMap& colorimetricMap(MapFamily family, std::optional<Ink> ink,
                                       DensityStatus status) {
    const ColorimetricMaps& maps = family == MapFamily::Press ? kPressMaps : kInkjetMaps;
    return maps[status == DensityStatus::T ? 0 : 1][ink ? 1 + static_cast<std::size_t>(*ink) : 0];
}

ColorimetricEstimate densitiesFromColorimetry(const Tristimulus& d50, std::optional<Ink> ink,
                                              DensityStatus status, MapFamily family) {
    const ColorimetricMap& map = colorimetricMap(family, ink, status);
    ColorimetricEstimate estimate;
    for (std::size_t i = 0; i < estimate.readings.size(); ++i) {
        const double reflectance = reflectanceOf(map[i], d50);
        if (reflectance < kLowestReflectance && !estimate.outside) {
            estimate.outside = i;
        }
        estimate.readings[i] = -std::log10(std::max(reflectance, kLowestReflectance));
    }
    return estimate;
}

Tristimulus twoDegreeOf(const Tristimulus& tenDegree) {
    std::array<double, 3> two{};
    for (std::size_t i = 0; i < two.size(); ++i) {
        const std::array<double, 3>& row = kTenToTwoDegrees[i];
        two[i] = row[0] * tenDegree.x + row[1] * tenDegree.y + row[2] * tenDegree.z;
    }
    return {two[0], two[1], two[2]};
}

}  // namespace quendal
