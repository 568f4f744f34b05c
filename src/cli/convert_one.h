#pragma once

#include <string>

#include "platform/locale_settings.h"

namespace quendal::cli {

struct ConversionRequest {
    std::string input;
    std::string output;  // a path, or "-" for standard output
    bool autoCorrect = false;
};

/// Runs one density file through the window's handlers as a user would: open, then build and
/// save where the build button would be usable. Returns whether the output was written.
bool convertOne(const ConversionRequest& request, const LocaleSettings& locale);

}  // namespace quendal::cli
