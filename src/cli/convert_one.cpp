#include "cli/convert_one.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "app/messages.h"
#include "cli/console_report.h"
#include "cli/print_import.h"
#include "import/measurement_file_read.h"
#include "import/print_average.h"
#include "input/density_file.h"
#include "input/patch_count.h"
#include "output/ramp_report_text.h"
#include "text/native_path.h"
#include "text/number_text.h"
#include "text/text_file.h"

namespace quendal::cli {
namespace {

constexpr char kReportNotPrinted[] = "The ramp report could not be written to standard output.";

// An input's density text with the measured levels it was made from, when it was imported.
struct OpenedInput {
    TextList densityText;
    std::optional<MeasuredLevels> measuredLevels;
    TextList printLines;      // of averaged prints: how many, and the patches that spread
    std::string densityNote;  // heads the ramp report: densities that were estimated, not read
};

std::string shownName(const std::string& input) {
    return input == kStandardInputPath ? std::string(kStandardInputName)
                                       : pathText(nativePath(input).filename());
}

// A converter may wait on a pipe or a device, as cat does; "-" is standard input.
Result<TextList> readInput(const std::string& input, const LocaleSettings& locale) {
    if (input != kStandardInputPath) {
        return readDensityFile(input, std::nullopt, locale.charset, Blocking::Allowed);
    }
    const Result<std::string> bytes = readStandardInput();
    if (!bytes) {
        return bytes.problem().titled(messages::kDensityFileError);
    }
    return readDensityText(*bytes, std::nullopt, locale.charset);
}

Result<std::string> measurementBytes(const std::string& input) {
    if (input != kStandardInputPath) {
        return readMeasurementFile(input, Blocking::Allowed);
    }
    Result<std::string> bytes = readStandardInput();
    if (!bytes) {
        return systemProblemOf(messages::kMeasurementFileError, bytes.problem().reason());
    }
    return bytes;
}

// Heads the ramp report when the densities were estimated rather than read.
std::string densityNoteOf(const ImportSummary& summary) {
    return summary.densitiesEstimated ? "Densities: " + summary.densitySource : std::string();
}

std::optional<OpenedInput> importInput(const ConversionRequest& request) {
    if (!request.prints.empty()) {
        std::optional<ImportedMeasurements> imported =
            importPrints(request.prints, *request.import);
        if (!imported) {
            return std::nullopt;
        }
        return OpenedInput{std::move(imported->densityText), std::move(imported->measuredLevels),
                           printSpreadLines(imported->summary), densityNoteOf(imported->summary)};
    }
    Result<std::string> bytes = measurementBytes(request.input);
    if (!bytes) {
        reportProblem(request.input, bytes.problem(), shownName(request.input));
        return std::nullopt;
    }
    Result<ImportedMeasurements> imported = importMeasurements(*bytes, *request.import);
    if (!imported) {
        // The reason names line and field, or ink and level.
        reportProblem(request.input, imported.problem(), shownName(request.input));
        return std::nullopt;
    }
    return OpenedInput{std::move(imported->densityText),
                       std::move(imported->measuredLevels),
                       {},
                       densityNoteOf(imported->summary)};
}

std::optional<OpenedInput> openInput(const ConversionRequest& request,
                                     const LocaleSettings& locale) {
    if (request.import) {
        return importInput(request);
    }
    Result<TextList> densityText = readInput(request.input, locale);
    if (!densityText) {
        reportProblem(request.input, densityText.problem(), shownName(request.input));
        return std::nullopt;
    }
    return OpenedInput{std::move(*densityText), std::nullopt, {}, {}};
}

bool printRampReport(const ConversionRequest& request, const BuiltCurves& curves,
                     const OpenedInput& opened, const LocaleSettings& locale) {
    TextList lines = rampReportLines(curves, realFormatter(locale.decimalSeparator));
    if (!opened.densityNote.empty()) {
        lines.insert(lines.begin(), opened.densityNote);
    }
    lines.insert(lines.end(), opened.printLines.begin(), opened.printLines.end());
    if (!printUnderInput(request.input, lines, locale)) {
        report(request.input, kReportNotPrinted);
        return false;
    }
    return true;
}

// Fills `outcome` as it goes, so that an output once written is known to be, whatever follows.
void convertOpened(const ConversionRequest& request, OpenedInput opened,
                   const LocaleSettings& locale, OutputBatch& outputs, ConversionOutcome& outcome) {
    const std::string name = shownName(request.input);
    const Result<std::int32_t> patchCount = detectPatchCount(opened.densityText);
    if (!patchCount) {
        reportProblem(request.input, patchCount.problem(), name);
        return;
    }
    const bool densityTextWritten =
        request.densityText.empty() ||
        outputs.save(request.input, request.densityText, opened.densityText,
                     messages::kDensityFileSaveError);
    const ConversionOptions options{request.autoCorrect, locale, std::nullopt,
                                    std::move(opened.measuredLevels), request.smooth};
    Result<Conversion> conversion = buildCurves(opened.densityText, *patchCount, options);
    if (!conversion) {
        reportProblem(request.input, conversion.problem(), name);
        return;
    }
    for (const std::string& note : conversion->readingNotes) {
        report(request.input, note);
    }
    if (conversion->correctionsLabel) {
        report(request.input, *conversion->correctionsLabel);
    }
    if (!conversion->fallsWarning.empty()) {
        report(request.input, messages::kRampsFall, conversion->fallsWarning);
    }
    outcome.written = outputs.save(request.input, request.output, conversion->curvesText,
                                   messages::kCalibrationFileError);
    outcome.curves = std::move(conversion->curves);
    outcome.inputName = name;
    const bool reportPrinted =
        !request.report || printRampReport(request, *outcome.curves, opened, locale);
    outcome.succeeded = outcome.written && densityTextWritten && reportPrinted;
}

}  // namespace

ConversionOutcome convertOne(const ConversionRequest& request, const LocaleSettings& locale,
                             OutputBatch& outputs) {
    ConversionOutcome outcome;
    try {
        if (std::optional<OpenedInput> opened = openInput(request, locale)) {
            convertOpened(request, std::move(*opened), locale, outputs, outcome);
        }
        return outcome;
    } catch (const std::bad_alloc&) {
        complain({outside(inputName(request.input)), own(": "), own(kOutOfMemory)});
    } catch (const std::exception& error) {
        report(request.input, messages::unexpectedErrorText(error));
    }
    // Once written, the output stays written: a later input of the same output is refused.
    return {outcome.written, false, std::nullopt, {}};
}

}  // namespace quendal::cli
