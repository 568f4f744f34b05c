#include "cli/converter_app.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/messages.h"
#include "chart/chart_writer_loading.h"
#include "cli/command_line.h"
#include "cli/compare_and_plot.h"
#include "cli/console_report.h"
#include "cli/console_text.h"
#include "cli/convert_one.h"
#include "cli/make_chart.h"
#include "cli/output_batch.h"
#include "cli/output_naming.h"
#include "cli/repeated_outputs.h"
#include "import/chart_template.h"
#include "import/measurement_file_read.h"
#include "text/native_path.h"

namespace quendal::cli {
namespace {

std::string outputFor(const Options& options, bool singleOutput, const std::string& input) {
    if (singleOutput) {
        return options.output;
    }
    return pathText(nativePath(options.directory) /
                    nativePath(calibrationNameFor(std::string(inputName(input)))));
}

int refuseUsage(const std::string& what) {
    writeConsoleText(stderr, usageErrorText(what));
    return kExitUsage;
}

// Usage errors of --compare and --plot.
std::optional<int> refuseFollowUps(const Options& options, const PageWriter* pageWriter) {
    if (!options.plot.empty() && pageWriter == nullptr) {
        return refuseUsage(
            "--plot is not available in this build: it draws with the Qt window's toolkit");
    }
    if (!options.plot.empty() && !pageFormatOf(options.plot)) {
        return refuseUsage(
            "--plot writes PDF, SVG or PNG: its PATH must end in .pdf, .svg or .png");
    }
    if ((!options.compare.empty() || !options.plot.empty()) && options.inputs.size() > 1 &&
        !options.average) {
        return refuseUsage("--compare and --plot take a single input");
    }
    if (!options.compare.empty() && options.output == kStandardOutputPath) {
        return refuseUsage(
            "--compare prints to standard output, so the curves cannot go there too");
    }
    return std::nullopt;
}

// Usage errors of --make-chart and of --steps, which it shares with --import.
std::optional<int> refuseChart(const Options& options) {
    if (options.stepsGiven && !options.import && options.chart.path.empty()) {
        return refuseUsage("--steps goes with --import or --make-chart");
    }
    if (options.chart.path.empty()) {
        return std::nullopt;
    }
    if (!chart::chartFilesAvailable()) {
        return refuseUsage(
            "--make-chart is not available in this build: it was built without libtiff and "
            "libharu, the chart's TIFF and PDF writers");
    }
    if (!options.inputs.empty()) {
        return refuseUsage("--make-chart takes no DENSITY_FILE");
    }
    if (options.autoCorrect || options.smooth || options.report || !options.compare.empty() ||
        !options.plot.empty() || options.outputGiven || options.directoryGiven || options.import ||
        !options.densityText.empty()) {
        return refuseUsage(
            "--make-chart converts nothing: it takes none of the conversion's options");
    }
    if (!chart::chartFormatKnown(options.chart.path)) {
        return refuseUsage(
            "--make-chart writes TIFF or PDF: its CHART must end in .tif, .tiff or .pdf");
    }
    return std::nullopt;
}

// Usage errors the parser cannot see; nothing when the options go together.
std::optional<int> refuseCombination(const Options& options, const PageWriter* pageWriter) {
    if (const std::optional<int> refused = refuseChart(options)) {
        return refused;
    }
    // Averaged prints make one output.
    const bool severalOutputs = options.inputs.size() > 1 && !options.average;
    if (severalOutputs && options.outputGiven) {
        return refuseUsage("-o takes a single input; use -d for several");
    }
    if (!options.densityText.empty() && severalOutputs) {
        return refuseUsage("--density-text takes a single input, or --average");
    }
    if (options.densityText == kStandardOutputPath && options.output == kStandardOutputPath) {
        return refuseUsage("--density-text and -o cannot both write to standard output");
    }
    if (options.report && options.output == kStandardOutputPath) {
        return refuseUsage("--report prints to standard output, so the curves cannot go there too");
    }
    return refuseFollowUps(options, pageWriter);
}

// The worse of two statuses: a failure outweighs drift, which outweighs success.
int worseOf(int status, int other) {
    const auto weight = [](int s) { return s == kExitSomeFailed ? 2 : s == kExitDrift ? 1 : 0; };
    return weight(other) > weight(status) ? other : status;
}

// One input, whose output `target` another input already wrote or not.
ConversionOutcome convertInput(const Options& options, const std::string& input,
                               const std::string& target, bool alreadyWritten,
                               const LocaleSettings& locale, OutputBatch& outputs) {
    if (alreadyWritten) {
        complain({outside(input), own(": not written: an earlier input already wrote "),
                  outside(target)});
        return {};
    }
    return convertOne({input,
                       target,
                       options.autoCorrect,
                       options.report,
                       options.import ? std::optional(options.importOptions) : std::nullopt,
                       options.densityText,
                       {},
                       options.smooth},
                      locale, outputs);
}

// The prints of --average, imported as one into a single output named after the first.
int convertAveraged(const Options& options, const LocaleSettings& locale, PageWriter* pageWriter) {
    const std::string& first = options.inputs.front();
    ConversionRequest request{first,
                              outputFor(options, !options.directoryGiven, first),
                              options.autoCorrect,
                              options.report,
                              options.importOptions,
                              options.densityText,
                              options.inputs,
                              options.smooth};
    OutputBatch outputs(locale);
    const ConversionOutcome outcome = convertOne(request, locale, outputs);
    const bool committed = outputs.commit();
    const int status = outcome.succeeded && committed ? kExitAllWritten : kExitSomeFailed;
    return worseOf(status, compareAndPlot(options, first, outcome, locale, pageWriter));
}

int convertAll(const Options& options, const LocaleSettings& locale, PageWriter* pageWriter) {
    if (options.average) {
        return convertAveraged(options, locale, pageWriter);
    }
    const bool singleOutput = options.inputs.size() == 1 && !options.directoryGiven;
    const auto outputOf = [&](std::size_t i) {
        return outputFor(options, singleOutput, options.inputs[i]);
    };
    // Two inputs of the same name would write the same file; a later one is refused once an
    // earlier one has written it. `wrote[i]`: the output of input i holds what an input wrote.
    std::vector<std::uint32_t> earlier;
    std::vector<bool> wrote;
    try {
        earlier = findEarlierOutputs(options.inputs.size(), outputOf);
        wrote.resize(options.inputs.size());
    } catch (const std::bad_alloc&) {
        for (const std::string& input : options.inputs) {
            complain({outside(input), own(": "), own(kOutOfMemory)});
        }
        return kExitSomeFailed;
    }
    OutputBatch outputs(locale);
    int status = kExitAllWritten;
    for (std::size_t i = 0; i < options.inputs.size(); ++i) {
        const bool alreadyWritten = earlier[i] != kNoEarlierOutput && wrote[earlier[i]];
        ConversionOutcome outcome;
        try {
            outcome = convertInput(options, options.inputs[i], outputOf(i), alreadyWritten, locale,
                                   outputs);
            if (!outcome.succeeded) {
                status = kExitSomeFailed;
            }
            status = worseOf(
                status, compareAndPlot(options, options.inputs[i], outcome, locale, pageWriter));
            if (!outputs.commitWhenFull()) {
                status = kExitSomeFailed;
            }
        } catch (const std::bad_alloc&) {
            complain({outside(options.inputs[i]), own(": "), own(kOutOfMemory)});
            status = kExitSomeFailed;
        }
        wrote[i] = outcome.written || alreadyWritten;
    }
    // Exit status 0 promises every output on disk.
    return outputs.commit() ? status : kExitSomeFailed;
}

// A template's file, read once; false, said under its name, when it is none.
bool readTemplate(const std::string& path, ImportOptions& into) {
    if (path.empty()) {
        return true;
    }
    const Result<std::string> bytes = readMeasurementFile(path, Blocking::Allowed);
    if (!bytes) {
        reportProblem(path, bytes.problem(), inputName(path));
        return false;
    }
    Result<ChartTemplate> chart = readChartTemplate(*bytes, inputName(path));
    if (!chart) {
        // The reason names the template itself.
        report(path, messages::kMeasurementFileError, chart.problem().first().where.what);
        return false;
    }
    into.chartTemplate = std::move(*chart);
    return true;
}

int runConverterThrowing(int argc, char** argv, PageWriter* pageWriter) {
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    Options options;
    // Help and usage errors may echo an argument back: collected, then written as any message
    // naming a file is, so that the name shows right on a Windows console too.
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> parsed = parseCommandLine(argc, argv, options, out, err);
    writeConsoleText(stdout, out.str());
    writeConsoleText(stderr, err.str());
    if (parsed) {
        return *parsed;
    }
    if (const std::optional<int> exitStatus = refuseCombination(options, pageWriter)) {
        return *exitStatus;
    }
    if (!options.chart.path.empty()) {
        return makeChart(options.chart);
    }
    if (!readTemplate(options.chartTemplate, options.importOptions) ||
        !readTemplate(options.compareTemplate, options.compareImport)) {
        return kExitSomeFailed;
    }
    return convertAll(options, locale, pageWriter);
}

}  // namespace

// Nothing escapes: an exception leaving main would end the program by abort.
int runConverter(int argc, char** argv, PageWriter* pageWriter) {
    try {
        return runConverterThrowing(argc, argv, pageWriter);
    } catch (const std::bad_alloc&) {
        complain({own(kOutOfMemory)});
    } catch (const std::exception& error) {
        complain({outside(error.what())});
    }
    return kExitSomeFailed;
}

}  // namespace quendal::cli
