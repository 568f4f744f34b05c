#include "cli/compare_and_plot.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "app/earlier_run.h"
#include "app/messages.h"
#include "cli/console_platform.h"
#include "cli/converter_app.h"

namespace quendal::cli {
namespace {

constexpr char kComparisonNotPrinted[] = "The comparison could not be written to standard output.";
constexpr char kPageNotWritten[] = "The curves page could not be written.";

RealFormatter formatterOf(const Platform& platform) {
    return [&platform](std::string_view pattern, double value) {
        return platform.formatReal(pattern, value);
    };
}

std::optional<EarlierRun> readEarlier(ConsolePlatform& platform, const Options& options) {
    try {
        return readEarlierRun(platform, options.compare, std::nullopt, options.autoCorrect);
    } catch (const std::exception& error) {
        platform.report(messages::unexpectedErrorText(error), "comparing with " + options.compare);
        return std::nullopt;
    }
}

// The comparison's status: drift only when it was printed and a step moved too far.
int printComparison(const ConsolePlatform& platform, const Options& options,
                    const BuiltCurves& curves, const EarlierRun& earlier) {
    const RunComparison comparison = compareWithEarlier(curves, earlier);
    if (!platform.printUnderInput(
            comparisonLines(comparison, earlier.name, formatterOf(platform)))) {
        platform.report(kComparisonNotPrinted);
        return kExitSomeFailed;
    }
    if (options.tolerance && exceedsTolerance(comparison, *options.tolerance)) {
        return kExitDrift;
    }
    return kExitAllWritten;
}

bool writePage(const ConsolePlatform& platform, const Options& options,
               const ConversionOutcome& outcome, const EarlierRun* earlier,
               PageWriter& pageWriter) {
    const CurvesPage page = curvesPage(outcome.inputName, todaysDate(), *outcome.curves, earlier,
                                       formatterOf(platform));
    try {
        pageWriter.writePage(options.plot, page);
    } catch (const std::runtime_error& error) {
        platform.report(kPageNotWritten, options.plot + ": " + error.what());
        return false;
    }
    return true;
}

}  // namespace

int compareAndPlot(const Options& options, const std::string& input,
                   const ConversionOutcome& outcome, const LocaleSettings& locale,
                   PageWriter* pageWriter) {
    if (!outcome.curves) {
        return kExitAllWritten;
    }
    ConsolePlatform platform(locale, input, std::string(kStandardOutputPath));
    int status = kExitAllWritten;
    std::optional<EarlierRun> earlier;
    if (!options.compare.empty()) {
        earlier = readEarlier(platform, options);
        status = earlier ? printComparison(platform, options, *outcome.curves, *earlier)
                         : kExitSomeFailed;
    }
    if (!options.plot.empty() && pageWriter != nullptr &&
        !writePage(platform, options, outcome, earlier ? &*earlier : nullptr, *pageWriter)) {
        status = kExitSomeFailed;
    }
    return status;
}

}  // namespace quendal::cli
