#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/cgats_table.h"
#include "import/colorimetric_density.h"

namespace quendal {

/// A patch's readings estimated from the file's colorimetry (XYZ_X, XYZ_Y, XYZ_Z, else LAB_L,
/// LAB_A, LAB_B) when it has neither density readings nor spectra. XYZ and Lab are taken under the
/// illuminant the file names (ILLUMINATION_NAME, ILLUMINANT or "Illumination=" in
/// MEASUREMENT_SOURCE), D50 when it names none, and adapted to D50 with Bradford.
class ColorimetricReadings {
  public:
    /// None when the table lacks a whole set of XYZ or Lab fields. A problem when the file names
    /// an illuminant this program does not know.
    static Result<std::optional<ColorimetricReadings>> find(const CgatsTable& table,
                                                            DensityStatus status);

    /// XYZ written on the 0 to 1 scale (as some instruments do) are told from the 0 to 100 one
    /// by the largest Y of the ramps' patches; decided once for the whole file.
    std::optional<Problem> takeScaleFrom(const std::vector<int>& rows);

    Result<Readings> readingsOf(int row, std::optional<Ink> ink) const;

    /// How the summary names the source, e.g. "Status T red, green, blue and ISO visual
    /// estimated from colorimetry (LAB_L, LAB_A, LAB_B, D50)".
    std::string description() const;

  private:
    ColorimetricReadings(const CgatsTable& table, std::array<std::size_t, 3> fields, bool lab,
                         DensityStatus status, std::string illuminant, Tristimulus white);

    Result<Tristimulus> d50Of(int row) const;

    const CgatsTable* table_;
    std::array<std::size_t, 3> fields_;
    bool lab_;
    DensityStatus status_;
    std::string illuminant_;
    Tristimulus white_;
    double xyzScale_ = 0.01;
};

}  // namespace quendal
