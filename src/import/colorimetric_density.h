#pragma once

#include <array>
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

/// The map fitted for one ink's ramps (none: paper, fitted on every patch) under a status.
const ColorimetricMap& colorimetricMap(std::optional<Ink> ink, DensityStatus status);

/// Estimates the readings a densitometer would give from a patch's colorimetry: the band
/// reflectances from the map of the patch's ink, then their absolute densities. The ink is known
/// from the patch's device values; paper has none.
Readings densitiesFromColorimetry(const Tristimulus& d50, std::optional<Ink> ink,
                                  DensityStatus status);

}  // namespace quendal
