#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/import_measurements.h"
#include "import/ink_ramps.h"

namespace quendal {

/// One print's measured ramps, from 0% (paper) to 100%, and what its file says of itself.
struct MeasuredPrint {
    PerInk<std::vector<RampLevel>> levels;
    std::string instrument;
    std::string densitySource;
    std::string chartTemplate;  // the template its patches were found on, empty for none
    std::size_t repeatsAveraged = 0;
    bool decimalComma = false;        // its numbers were written with decimal commas
    bool densitiesEstimated = false;  // from colorimetry, for want of densities and spectra
    std::vector<std::string> notes;   // as ImportSummary::notes
};

/// Reads the ramps of one measurement file, or says why not as importMeasurements does.
/// `fileName` names the file where a ramp lacks a level (may be empty).
Result<MeasuredPrint> measurePrint(std::string_view bytes, const ImportOptions& options,
                                   std::string_view fileName);

/// The density text, measured levels and summary made from a print's ramps.
Result<ImportedMeasurements> importedFrom(const MeasuredPrint& print, const ImportOptions& options);

/// The print of ramps collected in `ramps`, each checked for 0%, 100% and two levels between.
Result<MeasuredPrint> measuredRamps(const InkRamps& ramps, MeasuredPrint print,
                                    std::string_view fileName);

/// A header text in UTF-8: as it is when it is UTF-8, else read as Latin-1, which files are
/// written in as often.
std::string readableText(const std::string& text);

/// Where a level's patches lie on the chart as a line names them: "C5", or "A3, F9" for a level
/// printed twice; empty when the file names no patches.
std::string placesOf(const RampLevel& level);

/// A coverage in percent as messages write it: 40, 6.25.
std::string percentText(double percent);

}  // namespace quendal
