#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/cgats_table.h"
#include "import/colorimetric_density.h"
#include "import/template_match.h"

namespace quendal {

/// A patch's readings estimated from the file's colorimetry (XYZ_X, XYZ_Y, XYZ_Z, else LAB_L,
/// LAB_A, LAB_B) when it has neither density readings nor spectra. XYZ and Lab are taken under the
/// illuminant the file names (ILLUMINATION_NAME, ILLUMINANT or "Illumination=" in
/// MEASUREMENT_SOURCE), D50 when it names none, for the observer it names (OBSERVER,
/// OBSERVER_ANGLE or WEIGHTING_FUNCTION "OBSERVER, 10 degree"), 2 degree when it names none, and
/// adapted to D50 with Bradford. The maps are the press's or the inkjet's as the file says: its
/// PRINT_CONDITIONS or DESCRIPTOR naming the process, else its black solid (an inkjet's is far
/// darker than a press's).
class ColorimetricReadings {
  public:
    /// None when the table lacks a whole set of XYZ or Lab fields. A problem when the file names
    /// an illuminant or an observer this program does not know.
    static Result<std::optional<ColorimetricReadings>> find(const CgatsTable& table,
                                                            DensityStatus status);

    /// Decides, once for the whole file, what the ramps' patches tell: XYZ on the 0 to 1 scale
    /// (as some instruments write them) or the 0 to 100 one, and the maps, when no keyword
    /// names the process.
    std::optional<Problem> prepare(const std::vector<RampPatch>& patches);

    /// The patch's readings; a problem naming it when its colour lies beyond what its map covers.
    Result<Readings> readingsOf(const RampPatch& patch) const;

    /// How the summary names the source, e.g. "Status T red, green, blue and ISO visual
    /// estimated from colorimetry (LAB_L, LAB_A, LAB_B, D50, 2 degree observer) with the press
    /// maps, as PRINT_CONDITIONS says".
    std::string description() const;

  private:
    ColorimetricReadings(const CgatsTable& table, std::array<std::size_t, 3> fields, bool lab,
                         DensityStatus status, std::string illuminant, int observer);

    Result<Tristimulus> d50Of(int row) const;

    const CgatsTable* table_;
    std::array<std::size_t, 3> fields_;
    bool lab_;
    DensityStatus status_;
    std::string illuminant_;
    int observer_;
    Tristimulus white_;
    double xyzScale_ = 0.01;
    MapFamily family_ = MapFamily::Press;
    std::string familyReason_;
};

}  // namespace quendal
