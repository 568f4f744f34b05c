#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/window_state.h"
#include "cli/make_chart.h"
#include "import/import_measurements.h"

namespace quendal::cli {

/// What the command line of quendal-convert asks for.
struct Options {
    bool autoCorrect = false;
    bool smooth = false;  // --smooth: every ramp smoothed before writing
    bool report = false;
    std::string compare;              // an earlier density, curves or measurement file, or empty
    std::string compareTemplate;      // --compare-template: the earlier measurement's template
    ImportOptions compareImport;      // the earlier measurement file's import, template read
    std::optional<double> tolerance;  // the largest difference --compare lets pass
    std::string plot;                 // where to write the curves page, or empty
    std::string output = std::string(kDefaultCalibrationFileName);
    std::string directory;
    std::vector<std::string> inputs;  // the density files
    bool import = false;              // the inputs are measurement files to import
    bool average = false;             // --average: the inputs are prints, imported as one
    ImportOptions importOptions;      // --status and --steps; the template is read later
    std::string chartTemplate;        // --template: the measured chart's template, or empty
    std::string densityText;          // --density-text: where the imported density text goes
    bool outputGiven = false;         // -o was on the command line
    bool directoryGiven = false;      // -d was on the command line
    ChartOptions chart;               // --make-chart and its choices
    bool stepsGiven = false;          // --steps was on the command line
};

/// A usage error as the converter prints it: its name and what is wrong, then where to look.
std::string usageErrorText(const std::string& what);

/// Fills `options` from the command line; an exit status when the run
/// ends here: after help or the version on `out`, or a usage error on `err`.
std::optional<int> parseCommandLine(int argc, const char* const* argv, Options& options,
                                    std::ostream& out, std::ostream& err);

}  // namespace quendal::cli
