#include "cli/convert_one.h"

#include <exception>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "cli/console_platform.h"

namespace quendal::cli {

bool convertOne(const ConversionRequest& request, const LocaleSettings& locale) {
    ConsolePlatform platform(locale, request.input, request.output);
    TfCalibrationCurves window(platform);
    window.FormCreate();
    window.state().cbAutoCorrect = request.autoCorrect;
    try {
        window.buttonCGATS_OpenClick();
        // A file that failed to open or detect leaves nothing a build could use.
        if (!window.state().buildEnabled || window.state().labelDensityFileName.empty()) {
            return false;
        }
        window.buttonBuildQuendalCalibrationClick();
    } catch (const std::exception& error) {
        platform.report(messages::unexpectedErrorText(error.what()));
        return false;
    }
    if (window.state().labelErrorsVisible) {
        platform.report(window.state().labelErrors);
    }
    return !window.state().labelCalibrationFilename.empty();
}

}  // namespace quendal::cli
