#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/output_batch.h"
#include "import/import_measurements.h"
#include "output/conversion.h"
#include "text/locale_settings.h"

namespace quendal::cli {

struct ConversionRequest {
    std::string input;
    std::string output;  // a path, or "-" for standard output
    bool autoCorrect = false;
    bool report = false;  // print the ramp report of what was built to standard output
    std::optional<ImportOptions> import;  // the input is a measurement file to import
    std::string densityText;              // where the imported density text is also written
    /// With --average: the measurement files of the prints imported as one (`input` is the
    /// first); empty otherwise.
    std::vector<std::string> prints;
    bool smooth = false;  // every ramp smoothed before any auto-correction
};

struct ConversionOutcome {
    bool written = false;    // the output file was written, or staged in the batch
    bool succeeded = false;  // written (with the density text when asked for), and the report
                             // printed when asked for
    std::optional<BuiltCurves> curves;  // what the build laid out, saved or not
    std::string inputName;              // the input's file name, without its folder
};

/// Converts one density file (or imports one measurement file, saving its density text when
/// asked) through the core, saying every failure on standard error as the window's boxes say
/// them. Its files are staged in `outputs`, put in place when the batch is committed. With
/// `report`, the ramp report follows on standard output whenever the build laid out curves,
/// saved or not.
ConversionOutcome convertOne(const ConversionRequest& request, const LocaleSettings& locale,
                             OutputBatch& outputs);

}  // namespace quendal::cli
