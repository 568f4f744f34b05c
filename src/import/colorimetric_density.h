#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "import/import_options.h"
#include "import/ink_ramps.h"

namespace quendal {

/// CIE XYZ of a patch under D50 with the 2 degree observer, scaled so that the perfect white
/// diffuser has Y = 1.
struct Tristimulus {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// One band's reflectance as an affine map of XYZ: constant + x X + y Y + z Z.
struct BandMap {
    double constant = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// The maps of the four readings, in the density file's order: red, green, blue, visual.
using ColorimetricMap = std::array<BandMap, 4>;
/// A family's maps, Status T then Status E: paper's (fitted on every patch), then black,
/// cyan, magenta and yellow (that map rescaled along the ink's ramp).
using ColorimetricMaps = std::array<std::array<ColorimetricMap, 5>, 2>;
/// XYZ of the 10 degree observer to the 2 degree one: rows X, Y, Z of X, Y, Z.
using ObserverMap = std::array<std::array<double, 3>, 3>;

/// The families of maps, fitted on press spectra (colorimetric_density_press.cpp) and on an
/// inkjet's (colorimetric_density_inkjet.cpp): one affine table cannot serve both magentas.
enum class MapFamily { Press, Inkjet };
extern const ColorimetricMaps kPressMaps;
extern const ColorimetricMaps kInkjetMaps;
extern const ObserverMap kTenToTwoDegrees;

/// The map of one ink's ramps (none: paper) under a status.
const ColorimetricMap& colorimetricMap(MapFamily family, std::optional<Ink> ink,
                                       DensityStatus status);

/// The readings a densitometer would give of a patch, estimated from its colorimetry: the band
/// reflectances from the map of the patch's ink, then their absolute densities. `outside` is
/// the first band the map puts at no reflectance at all: the colour lies beyond what the map
/// covers, and its readings are none.
struct ColorimetricEstimate {
    Readings readings{};
    std::optional<std::size_t> outside;
};
ColorimetricEstimate densitiesFromColorimetry(const Tristimulus& d50, std::optional<Ink> ink,
                                              DensityStatus status, MapFamily family);

/// XYZ of the 10 degree observer as the 2 degree one sees it, for the maps.
Tristimulus twoDegreeOf(const Tristimulus& tenDegree);

}  // namespace quendal
