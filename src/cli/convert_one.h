#pragma once

#include <optional>
#include <string>

#include "app/window_state.h"
#include "import/import_measurements.h"
#include "text/locale_settings.h"

namespace quendal::cli {

struct ConversionRequest {
    std::string input;
    std::string output;  // a path, or "-" for standard output
    bool autoCorrect = false;
    bool report = false;  // print the ramp report of what was built to standard output
    std::optional<ImportOptions> import;  // the input is a measurement file to import
    std::string densityText;              // where the imported density text is also written
};

struct ConversionOutcome {
    bool written = false;    // the output file was written
    bool succeeded = false;  // written (with the density text when asked for), and the report
                             // printed when asked for
    std::optional<BuiltCurves> curves;  // what the build laid out, saved or not
    std::string inputName;              // the input's file name, without its folder
};

/// Runs one density file through the window's handlers as a user would: open (or import, and
/// save the density text when asked), then build and
/// save where the build button would be usable. With `report`, the ramp report follows on
/// standard output whenever the build laid out curves, saved or not.
ConversionOutcome convertOne(const ConversionRequest& request, const LocaleSettings& locale);

}  // namespace quendal::cli
