/*
 * Carries out --compare and --plot for one converted input. The earlier file is read into an
 * EarlierRun, which is first compared with the new curves and printed, then handed on to the
 * curves page, so it is read once for both. Failures are reported under the input's name where
 * they occur and travel up as an empty optional, a status or false. compareAndPlot joins them into
 * one exit status, in which a failure outranks drift.
 */
#include "cli/compare_and_plot.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "app/earlier_files.h"
#include "app/messages.h"
#include "cli/console_report.h"
#include "cli/converter_app.h"
#include "input/density_file.h"
#include "output/earlier_run.h"
#include "text/native_path.h"
#include "text/number_text.h"
#include "text/todays_date.h"

namespace quendal::cli {
namespace {

constexpr char kComparisonNotPrinted[] = "The comparison could not be written to standard output.";
constexpr char kNotCompared[] = "The runs could not be compared.";
constexpr char kPageNotWritten[] = "The curves page could not be written.";

// The converter waits on pipes and devices, as cat does.
Result<EarlierRun> earlierRunOf(const std::string& path, const ConversionOptions& options,
                                const ImportOptions& importOptions) {
    const Result<std::string> bytes = readDensityFileBytes(path, Blocking::Allowed);
    if (!bytes) {
        return bytes.problem();
    }
    // Only the file name goes along, not the folders the path names.
    return earlierRunOfFile(*bytes, pathText(nativePath(path).filename()), options, importOptions);
}

std::optional<EarlierRun> readEarlier(const std::string& input, const Options& options,
                                      const LocaleSettings& locale) {
    // The earlier file is given this run's auto-correct and smoothing settings, so that both sides
    // of the comparison are prepared alike.
    const ConversionOptions conversion{options.autoCorrect, locale, std::nullopt, std::nullopt,
                                       options.smooth};
    try {
        Result<EarlierRun> earlier =
            earlierRunOf(options.compare, conversion, options.compareImport);
        if (earlier) {
            return std::move(*earlier);
        }
        const std::string name = pathText(nativePath(options.compare).filename());
        for (const ProblemBox& box : earlier.problem().boxes) {
            // An unexpected error has its text in where.what, the other boxes in message, so each
            // kind is worded from its own field.
            if (box.style == BoxStyle::Unexpected) {
                report(input, messages::unexpectedErrorText(box.where.what),
                       "comparing with " + options.compare);
            } else {
                report(input, box.message, earlierRunReason(box, name));
            }
        }
    } catch (const std::exception& error) {
        // An exception ends as a reported failure like any other, which lets the caller go on to
        // the page.
        report(input, messages::unexpectedErrorText(error), "comparing with " + options.compare);
    }
    // The caller turns the empty result into kExitSomeFailed.
    return std::nullopt;
}

// The comparison's status: drift only when it was printed and a step moved too far.
int printComparison(const std::string& input, const Options& options, const BuiltCurves& curves,
                    const EarlierRun& earlier, const LocaleSettings& locale) {
    const Result<RunComparison> comparison = compareWithEarlier(curves, earlier);
    if (!comparison) {
        report(input, kNotCompared, comparison.problem().reason());
        return kExitSomeFailed;
    }
    if (!printUnderInput(input,
                         comparisonLines(*comparison, earlierRunTitle(earlier),
                                         realFormatter(locale.decimalSeparator)),
                         locale)) {
        report(input, kComparisonNotPrinted);
        return kExitSomeFailed;
    }
    // Without --tolerance a difference of any size leaves the status at kExitAllWritten.
    if (options.tolerance && exceedsTolerance(*comparison, *options.tolerance)) {
        return kExitDrift;
    }
    return kExitAllWritten;
}

// A null earlier stands for no comparison: none was asked for, or its file could not be read.
bool writePage(const std::string& input, const Options& options, const ConversionOutcome& outcome,
               const EarlierRun* earlier, PageWriter& pageWriter, const LocaleSettings& locale) {
    const CurvesPage page = curvesPage(outcome.inputName, todaysDate(), *outcome.curves, earlier,
                                       locale.decimalSeparator);
    const Result<void> written = pageWriter.writePage(options.plot, page);
    if (!written) {
        report(input, kPageNotWritten, options.plot + ": " + written.problem().reason());
    }
    return written.ok();
}

}  // namespace

int compareAndPlot(const Options& options, const std::string& input,
                   const ConversionOutcome& outcome, const LocaleSettings& locale,
                   PageWriter* pageWriter) {
    if (!outcome.curves) {
        return kExitAllWritten;
    }
    int status = kExitAllWritten;
    std::optional<EarlierRun> earlier;
    if (!options.compare.empty()) {
        earlier = readEarlier(input, options, locale);
        status = earlier ? printComparison(input, options, *outcome.curves, *earlier, locale)
                         : kExitSomeFailed;
    }
    // The page is tried whatever the comparison gave, so drift or an unreadable earlier file does
    // not cost the user the page.
    if (!options.plot.empty() && pageWriter != nullptr &&
        !writePage(input, options, outcome, earlier ? &*earlier : nullptr, *pageWriter, locale)) {
        // This replaces a kExitDrift from above: status 3 promises that everything was written, so
        // drift together with a failed page gives 1.
        status = kExitSomeFailed;
    }
    return status;
}

}  // namespace quendal::cli
