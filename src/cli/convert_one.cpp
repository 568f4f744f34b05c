#include "cli/convert_one.h"

#include <exception>
#include <new>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "cli/console_platform.h"
#include "output/ramp_report_text.h"

namespace quendal::cli {
namespace {

constexpr char kReportNotPrinted[] = "The ramp report could not be written to standard output.";

bool printRampReport(const ConsolePlatform& platform, const BuiltCurves& curves) {
    const TextList lines = rampReportLines(
        curves.asBuilt, curves.autoCorrected ? RampSource::AutoCorrected : RampSource::Measured,
        [&platform](std::string_view pattern, double value) {
            return platform.formatReal(pattern, value);
        });
    if (!platform.printUnderInput(lines)) {
        platform.report(kReportNotPrinted);
        return false;
    }
    return true;
}

}  // namespace

ConversionOutcome convertOne(const ConversionRequest& request, const LocaleSettings& locale) {
    ConsolePlatform platform(locale, request.input, request.output, request.densityText);
    TfCalibrationCurves window(platform);
    window.FormCreate();
    window.state().cbAutoCorrect = request.autoCorrect;
    try {
        if (request.import) {
            window.state().importOptions = *request.import;
            window.importMeasurementsClick();
        } else {
            window.buttonCGATS_OpenClick();
        }
        // A file that failed to open or detect leaves nothing a build could use.
        if (!window.state().buildEnabled || window.state().labelDensityFileName.empty()) {
            return {};
        }
        bool densityTextWritten = true;
        if (!request.densityText.empty()) {
            const std::size_t before = platform.reportedCount();
            window.saveDensityFileClick();
            densityTextWritten = platform.reportedCount() == before;
        }
        window.buttonBuildQuendalCalibrationClick();
        if (window.state().labelErrorsVisible) {
            platform.report(window.state().labelErrors);
        }
        ConversionOutcome outcome{!window.state().labelCalibrationFilename.empty(), false,
                                  window.state().builtCurves, window.state().labelDensityFileName};
        outcome.succeeded = outcome.written && densityTextWritten;
        if (request.report && outcome.curves) {
            outcome.succeeded = printRampReport(platform, *outcome.curves) && outcome.succeeded;
        }
        return outcome;
    } catch (const std::bad_alloc&) {
        complain({outside(inputName(request.input)), own(": "), own(kOutOfMemory)});
    } catch (const std::exception& error) {
        platform.report(messages::unexpectedErrorText(error));
    }
    // Once written, the output stays written: a later input of the same output is refused.
    return {!window.state().labelCalibrationFilename.empty(), false, std::nullopt, {}};
}

}  // namespace quendal::cli
