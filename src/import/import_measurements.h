#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/measurement_file_error.h"
#include "text/text_list.h"

namespace quendal {

/// Which ISO 5-3 status red, green and blue densities are computed from spectral reflectance.
enum class DensityStatus { T, E };

struct ImportOptions {
    /// None: the file's own density readings when it has them, else Status T from its spectra.
    std::optional<DensityStatus> status;
    /// Patches per ink of the density text (17, 33, ... 241); none: the smallest that is not
    /// below the number of levels of the ink with most levels.
    std::optional<std::int32_t> steps;
};

/// One measured level of an ink: its coverage fraction (0 ... 1) and the row density (the mean
/// of its four readings, repeats averaged first) the density text passes through there.
struct MeasuredLevel {
    double coverage = 0.0;
    double density = 0.0;
};

/// The inks in the order of the density text's blocks.
inline constexpr std::array<std::string_view, 4> kImportInkNames = {"black", "cyan", "magenta",
                                                                    "yellow"};

/// What an import says about itself, for the summary the window shows.
struct ImportSummary {
    std::string instrument;     // the file's instrument line, empty when it names none
    std::string densitySource;  // e.g. "D_RED, D_GREEN, D_BLUE, D_VIS as measured"
    std::array<std::size_t, 4> levelsPerInk{};  // black, cyan, magenta, yellow
    std::size_t repeatsAveraged = 0;            // patches folded into a level measured before
    std::int32_t steps = 0;                     // patches per ink made
};

struct ImportedMeasurements {
    TextList densityText;  // a density file's lines, ready to be shown, detected and built
    ImportSummary summary;
    std::array<std::vector<MeasuredLevel>, 4> measuredLevels;  // black, cyan, magenta, yellow
};

/// Turns the bytes of a CGATS.17 / IT8.7 measurement file of any layout into a density text of
/// four ramps of `steps` patches, resampled through every measured level. Throws
/// MeasurementFileError with the reason (naming ink, patch or field) when it cannot.
ImportedMeasurements importMeasurements(std::string_view bytes, const ImportOptions& options);

/// The summary's lines: source, instrument (when named), densities, levels, repeats, steps.
TextList importSummaryLines(const ImportSummary& summary, std::string_view sourceName);

/// Whether this build can import (it cannot where Little CMS is not built).
bool importAvailable();

}  // namespace quendal
