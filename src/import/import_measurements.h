#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curves/ink_densities.h"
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

/// What an import says about itself, for the summary the window shows.
struct ImportSummary {
    std::string instrument;           // the file's instrument line, empty when it names none
    std::string densitySource;        // e.g. "D_RED, D_GREEN, D_BLUE, D_VIS as measured"
    bool densitiesEstimated = false;  // from colorimetry, for want of densities and spectra
    PerInk<std::size_t> levelsPerInk;
    std::size_t repeatsAveraged = 0;  // patches folded into a level measured before
    std::int32_t steps = 0;           // patches per ink made
};

struct ImportedMeasurements {
    TextList densityText;  // a density file's lines, ready to be shown, detected and built
    ImportSummary summary;
    MeasuredLevels measuredLevels;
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
