#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curves/ink_densities.h"
#include "import/import_options.h"
#include "input/problem.h"
#include "text/text_list.h"

namespace quendal {

/// A patch whose prints differ: the spread (largest less smallest) of its four-reading mean
/// over the prints, and the print farthest from their median.
struct PrintSpread {
    Ink ink = Ink::Black;
    double percent = 0.0;
    double spread = 0.0;
    std::string file;
    std::string patches;  // where the level lies on the chart ("C5"), empty when unnamed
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
    std::vector<std::string> notes;    // what else the file says of its readings and inks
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
/// step is that level's readings; otherwise resampled through every measured level. The problem
/// says why not, naming line and field, or ink and level; a ramp without 0% or 100% is named
/// with `fileName` when one is given.
Result<ImportedMeasurements> importMeasurements(std::string_view bytes,
                                                const ImportOptions& options,
                                                std::string_view fileName = {});

/// The summary's lines: source, instrument (when named), densities, notes, decimal commas
/// (when so), levels, repeats, steps.
TextList importSummaryLines(const ImportSummary& summary, std::string_view sourceName);

}  // namespace quendal
