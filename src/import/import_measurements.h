#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curves/ink_densities.h"
#include "import/chart_template.h"
#include "import/measurement_file_error.h"
#include "text/text_list.h"

namespace quendal {

/// Which ISO 5-3 status red, green and blue densities are computed from spectral reflectance.
enum class DensityStatus { T, E };

struct ImportOptions {
    /// None: the file's own density readings when it has them, else Status T from its spectra.
    std::optional<DensityStatus> status;
    /// Patches per ink of the density text (17, 33, ... 241); none: the template's STEPS, else
    /// the step count whose coverages are exactly the measured levels, else the smallest that is
    /// not below the number of levels of the ink with most levels.
    std::optional<std::int32_t> steps;
    /// The template of the chart measured: the file's patches are found on it by their sample
    /// ID or location and take its coverages (templatePatches, template_match.h).
    std::optional<ChartTemplate> chartTemplate = std::nullopt;
};

/// A patch whose prints differ: the spread (largest less smallest) of its four-reading mean
/// over the prints, and the print farthest from their median.
struct PrintSpread {
    Ink ink = Ink::Black;
    double percent = 0.0;
    double spread = 0.0;
    std::string file;
    std::string patches;  // where the level lies on the chart ("C5"), empty when unnamed
};

/// A patch the import flags: its ink (none for paper), coverage and where it lies on the chart.
struct FlaggedPatch {
    std::optional<Ink> ink;
    double percent = 0.0;
    std::string place;  // "C5"; empty when the file names no patches
};

/// What an import says about itself, for the summary the window shows.
struct ImportSummary {
    std::string instrument;           // the file's instrument line, empty when it names none
    std::string densitySource;        // e.g. "D_RED, D_GREEN, D_BLUE, D_VIS as measured"
    bool densitiesEstimated = false;  // from colorimetry, for want of densities and spectra
    PerInk<std::size_t> levelsPerInk;
    std::size_t repeatsAveraged = 0;   // patches folded into a level measured before
    std::int32_t steps = 0;            // patches per ink made
    bool stepsCopied = false;          // each step a measured level's readings, not resampled
    std::string chartTemplate;         // the template the patches were found on, if any
    bool decimalComma = false;         // the file's numbers were written with decimal commas
    std::vector<std::string> prints;   // the files averaged; empty for a single file
    std::vector<PrintSpread> spreads;  // patches that spread more than kLargestPrintSpread
    /// Patches whose readings were estimated beyond the colorimetric map, so stopped at its end.
    std::vector<FlaggedPatch> beyondMap;
};

struct ImportedMeasurements {
    TextList densityText;  // a density file's lines, ready to be shown, detected and built
    ImportSummary summary;
    MeasuredLevels measuredLevels;
};

/// The largest spread between prints of a patch that the summary lets pass unlisted, in D.
inline constexpr double kLargestPrintSpread = 0.05;

/// Turns the bytes of a CGATS.17 / IT8.7 measurement file of any layout into a density text of
/// four ramps of `steps` patches: where every ink measured the coverages of those steps, each
/// step is that level's readings; otherwise resampled through every measured level. Throws
/// MeasurementFileError with the reason (naming ink, patch or field) when it cannot; a ramp
/// without 0% or 100% is named with `fileName` when one is given.
ImportedMeasurements importMeasurements(std::string_view bytes, const ImportOptions& options,
                                        std::string_view fileName = {});

/// The summary's lines: source, instrument (when named), densities, decimal commas (when so),
/// levels, repeats, steps.
TextList importSummaryLines(const ImportSummary& summary, std::string_view sourceName);

/// Whether this build can import (it cannot where Little CMS is not built).
bool importAvailable();

}  // namespace quendal
