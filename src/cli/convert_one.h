#pragma once

#include <string>

#include "text/locale_settings.h"

namespace quendal::cli {

struct ConversionRequest {
    std::string input;
    std::string output;  // a path, or "-" for standard output
    bool autoCorrect = false;
    bool report = false;  // print the ramp report of what was built to standard output
};

/// Runs one density file through the window's handlers as a user would: open, then build and
/// save where the build button would be usable. With `report`, the ramp report follows on
/// standard output whenever the build laid out curves, saved or not.
struct Conversion {
    bool written = false;    // the output file was written
    bool succeeded = false;  // written, and the report printed when asked for
};
Conversion convertOne(const ConversionRequest& request, const LocaleSettings& locale);

}  // namespace quendal::cli
