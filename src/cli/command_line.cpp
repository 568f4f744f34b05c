/*
 * Turns the arguments of quendal-convert into an Options value, or into an exit status when the
 * run ends at the command line. The describe functions bind CLI11 options to members of Options
 * and state which options need or exclude one another, so that CLI11 itself refuses wrong
 * combinations. parseCommandLine runs them first, then parses, then expands wildcards in the
 * inputs, and last tests what CLI11 was not told: that there is an input or a chart path. Help,
 * version and refusals all leave the parse as exceptions and meet in reportParseError, which maps
 * them to the program's own exit codes.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/product_info.h"
#include "chart/instruments.h"
#include "chart/paper.h"
#include "cli/argument_wildcards.h"
#include "cli/console_report.h"
#include "cli/converter_app.h"
#include "input/patch_count.h"

namespace quendal::cli {
namespace {

// What this build has, from its CMake configuration: the help offers only that. Options of
// what it lacks are still read, hidden, so that they are refused as not available in this build.
#ifdef QUENDAL_WITH_CHART_FILES
constexpr bool kChartFilesBuilt = true;
#else
constexpr bool kChartFilesBuilt = false;
#endif
#ifdef QUENDAL_WITH_PAGE_WRITER
constexpr bool kPageWriterBuilt = true;
#else
constexpr bool kPageWriterBuilt = false;
#endif

// CLI11's group of an option the help shows, or none for one it hides.
constexpr const char* kShown = "Options";
constexpr const char* kHidden = "";

// CLI11 ends every group of options but the last with a blank line, the hidden group counted,
// so that one blank line too many stood before the footer: dropped, the help ends as it does
// where nothing is hidden.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        std::string text = CLI::Formatter::make_help(app, std::move(name), mode);
        const std::vector<std::string> groups = app->get_groups();
        if (!groups.empty() && groups.back() == kHidden) {
            // Three newlines in a row are two blank lines; erasing one newline leaves a single
            // blank line. The search runs from the end because the surplus line stands before the
            // footer, after all the groups.
            if (const std::size_t at = text.rfind("\n\n\n"); at != std::string::npos) {
                text.erase(at, 1);
            }
        }
        return text;
    }
};

std::string stepsDescription() {
    std::string text =
        "Patches per ink: 17, 33, ... 241. With --import, of the imported ramps (default: the "
        "fewest not below the most levels measured of any ink)";
    // The chart's default is named only where the help also shows --make-chart.
    if (kChartFilesBuilt) {
        text += "; with --make-chart, of the chart's ramps (default: 33)";
    }
    return text;
}

// The first line is "PROGRAM (PACKAGE) VERSION", the form help2man reads into the manual page;
// the second names the product as the window's version block does.
std::string versionText() {
    return std::string("quendal-convert (") + product::kName + ") " + product::kFileVersion + "\n" +
           product::versionLine();
}

// The import's options; --status and --steps only go with --import.
void describeImport(CLI::App& app, Options& options) {
    const char* group = kShown;
    CLI::Option* import =
        app.add_flag("--import", options.import,
                     "The inputs are measurement files (CGATS.17 / IT8.7: spectral or "
                     "density readings, any layout) to import and convert")
            ->group(group);
    app.add_option_function<std::string>(
           "--status",
           [&options](const std::string& status) {
               // The check below runs before this function and lets through only T, E, t and e, so
               // whatever is not an E here is a T.
               options.importOptions.status =
                   status == "E" || status == "e" ? DensityStatus::E : DensityStatus::T;
           },
           "Compute densities from spectra with ISO 5-3 Status T (default) or E, even where the "
           "file has density readings")
        ->check(CLI::IsMember({"T", "E", "t", "e"}))
        ->option_text("T|E")
        ->needs(import)
        ->group(group);
    // Shared with --make-chart: patches per ink either way.
    app.add_option_function<std::int32_t>(
           "--steps",
           [&options](std::int32_t steps) {
               // The number goes to both the import and the chart, as either may be what the run
               // is for. Unlike the import options around it, --steps names no option it needs, so
               // it parses without --import; stepsGiven records that the user chose the number.
               options.importOptions.steps = steps;
               options.chart.steps = steps;
               options.stepsGiven = true;
           },
           stepsDescription())
        ->check(CLI::IsMember(std::vector<std::int32_t>(kPatchesPerInkCandidates.begin(),
                                                        kPatchesPerInkCandidates.end())))
        ->option_text("N")
        ->group(kShown);
    app.add_flag("--average", options.average,
                 "The measurement files are prints of the same chart: import them as one, each "
                 "patch the median of the prints' readings (the mean of two), into a single "
                 "output; patches that spread more than 0.05 D between prints are listed with "
                 "--report")
        ->needs(import)
        ->group(group);
    // Only the path is stored: parsing does not open the template, so a missing one is not noticed
    // here.
    app.add_option("--template", options.chartTemplate,
                   "The template (.cgats) of the chart measured, as --make-chart wrote it: "
                   "patches the measurement file names by SAMPLE_ID, SAMPLE_LOC or SAMPLE_NAME "
                   "take their inks and coverages from it, and its STEPS are the steps made")
        ->option_text("FILE")
        ->needs(import)
        ->group(group);
    app.add_option("--density-text", options.densityText,
                   "Also write the density file made from the (single, or --average) imported "
                   "input")
        ->option_text("PATH")
        ->needs(import)
        ->group(group);
}

/// Choices as the help shows a value (A|B|C), which the bash completion offers at a Tab.
std::string joinedChoices(const std::vector<std::string>& choices) {
    std::string joined;
    // The bar goes before each choice but the first, which is told by the text still being empty:
    // T and E become T, then T|E. An empty list gives an empty text.
    for (const std::string& choice : choices)
        joined += (joined.empty() ? "" : "|") + choice;
    return joined;
}

// --make-chart and its choices.
void describeChart(CLI::App& app, Options& options) {
    // The pointer is kept because --instrument, --paper and --seed need this option: giving one of
    // them without --make-chart is a usage error.
    CLI::Option* make = app.add_option(
        "--make-chart", options.chart.path,
        "Write a target chart to print and measure instead of converting: "
        "the four ink ramps at the curves file's steps and paper patches, as a "
        "CMYK TIFF (.tif, .tiff) or a PDF of DeviceCMYK fills (.pdf) by CHART's "
        "extension, with its template CHART.cgats beside it (chart.pdf.cgats), the two "
        "written as one");
    const char* group = kChartFilesBuilt ? kShown : kHidden;
    make->option_text("CHART")->group(group);
    std::vector<std::string> names;
    std::string described = "With --make-chart: the instrument the chart is laid out for";
    // The list of names doubles as the marker of the first round: while it is empty, the text gets
    // a colon and "the default". Two instruments X and Y read ": X (the default, ...), Y (...)".
    // This only words the help and sets no default, so the first instrument listed has to be the
    // one used when --instrument is absent.
    for (const chart::Instrument& instrument : chart::instruments()) {
        described += std::string(names.empty() ? ": " : ", ") + std::string(instrument.name) +
                     " (" + (names.empty() ? "the default, " : "") +
                     std::string(instrument.description) + ")";
        // Added after the description is built, since an earlier add would make the first
        // instrument look like a later one.
        names.emplace_back(instrument.name);
    }
    // The check ignores case, and CLI11 then puts the spelling of the list in place of what was
    // typed, so the stored name matches the instrument's own. --paper works the same way.
    app.add_option("--instrument", options.chart.instrument, described)
        ->check(CLI::IsMember(names, CLI::ignore_case))
        ->option_text(joinedChoices(names))
        ->needs(make)
        ->group(group);
    const std::vector<std::string> papers(std::begin(chart::kPaperNames),
                                          std::end(chart::kPaperNames));
    app.add_option("--paper", options.chart.paper,
                   "With --make-chart: the paper (default: Letter where the locale's paper is "
                   "Letter, otherwise A4)")
        ->check(CLI::IsMember(papers, CLI::ignore_case))
        ->option_text(joinedChoices(papers))
        ->needs(make)
        ->group(group);
    app.add_option("--seed", options.chart.seed,
                   "With --make-chart: the seed of the patches' order; the same seed makes the "
                   "same chart (default: from the clock, written in the title and template)")
        ->check(CLI::NonNegativeNumber)  // CLI11 would wrap -1 round to the largest seed
        ->option_text("S")
        ->needs(make)
        ->group(group);
}

// A tolerance is a finite number of at least 0: CLI11's own range checks let NaN through.
CLI::Validator nonNegativeNumber() {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the reason
    // for refusal.
    return CLI::Validator(
        [](const std::string& text) {
            double value = 0.0;
            // The cast comes first because it fills value for the two tests after it. NaN is not
            // less than 0, so only the isfinite test stops it; that test also refuses infinity. 0
            // and 0.05 pass, while -1 and abc are refused.
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0) {
                return std::string("a density difference of 0 or more is needed, not ") + text;
            }
            return std::string();
        },
        "D>=0");
}

// The options' own texts and rules.
void describe(CLI::App& app, Options& options, CLI::Option*& output, CLI::Option*& directory) {
    // CLI11 keeps references to the members bound here and writes through them during the parse,
    // so options must outlive app's use.
    app.add_flag("--auto-correct", options.autoCorrect,
                 "Force every ink ramp to rise before writing (the window's Auto Correct box)");
    app.add_flag("--smooth", options.smooth,
                 "Smooth every ink ramp into one that never falls before writing, keeping its "
                 "first and last readings (before --auto-correct, when both are given); "
                 "--report lists the change at every step");
    app.add_flag("--report", options.report,
                 "Also print each input's ramp report to standard output: lowest and highest "
                 "density, range, where each ink stops rising with the limit suggested there, "
                 "and the steps that do not rise, named by their patch where the chart is known");
    // Kept so that --compare-template and --tolerance can need it.
    CLI::Option* compare =
        app.add_option("--compare", options.compare,
                       "After converting a single DENSITY_FILE, print to standard output how far "
                       "each ink's densities moved since EARLIER, a density file, a calibration "
                       "curves file or a measurement file: the difference at every step "
                       "(current minus earlier; an earlier file of another step count is "
                       "resampled), the largest and the mean absolute difference and the step of "
                       "the largest");
    compare->option_text("EARLIER");
    app.add_option("--compare-template", options.compareTemplate,
                   "With --compare: the template (.cgats) of the chart an EARLIER measurement "
                   "file measured, where it names its patches without their device values")
        ->option_text("FILE")
        ->needs(compare);
    // Stored in an optional, so that no tolerance at all stays distinct from a tolerance of 0,
    // which lets no difference pass.
    app.add_option("--tolerance", options.tolerance,
                   "With --compare: exit with status 3 when any step differs by more than D")
        ->option_text("D")
        ->check(nonNegativeNumber())
        ->needs(compare);
    app.add_option(
           "--plot", options.plot,
           "Also write the curves page of a single DENSITY_FILE (chart, ramp report and any "
           "comparison) to PATH: PDF, SVG or PNG by its extension; needs a build with the "
           "Qt window")
        ->option_text("PATH")
        ->group(kPageWriterBuilt ? kShown : kHidden);
    // Both option pointers go back to the caller, which asks after the parse whether each was
    // given. The stored text cannot tell, as options.output starts out holding the default file
    // name.
    output = app.add_option("-o,--output", options.output,
                            "Output file for a single input (default: "
                            "densitometry_calibrationCurves); - writes to standard output");
    output->option_text("PATH");
    directory = app.add_option("-d,--directory", options.directory,
                               "Folder for the outputs, each named after its input with "
                               "_calibrationCurves (default: the current folder)");
    directory->option_text("DIR");
    // One call is enough for both directions: CLI11 refuses the pair whichever comes first.
    output->excludes(directory);
    describeImport(app, options);
    describeChart(app, options);
    // Required unless a chart is made: checked after parsing.
    app.add_option("DENSITY_FILE", options.inputs,
                   "Density files (*.den.txt) to convert, - for standard input; with --import, "
                   "measurement files");
    // CLI11 answers --version as it does --help, by throwing out of the parse; the text is printed
    // from the catch in parseCommandLine.
    app.set_version_flag("--version", versionText());
    app.footer(std::string("Exit status: 0 when every input ") +
               (kChartFilesBuilt ? "(or the chart and its template) " : "") +
               "was written, 1 when any failed, 2 for a usage error, 3 when every input was "
               "written but --compare found a step that differs by more than the --tolerance D.");
}

// CLI11 names the argument it refused in its message: escaped, so that the refusal stays one line
// whatever the argument holds.
int reportParseError(const CLI::App& app, const CLI::ParseError& error, std::ostream& out,
                     std::ostream& err) {
    // Refusals are gathered here first, because they must be escaped before they reach err. Help
    // and version go straight to out.
    std::ostringstream said;
    const int status = app.exit(error, out, said);
    std::string text = said.str();
    const std::string what = error.what();
    // Only CLI11's message is escaped, not the whole text, whose own line breaks must stay. A
    // newline inside a refused argument thus shows as \x0a. The test for an empty message matters
    // because find places an empty string at 0.
    if (const std::size_t at = text.find(what); !what.empty() && at != std::string::npos) {
        text.replace(at, what.size(), escapeControls(what));
    }
    err << text;
    // CLI11 has a code of its own for each kind of error; all but 0, which help and version give,
    // become the one usage status.
    return status == 0 ? kExitAllWritten : kExitUsage;
}

// Windows programs answer /? with their help, as --help; no Windows file name holds a ?.
// Elsewhere /? names a file, ? in the root folder.
std::vector<const char*> withWindowsHelp(int argc, const char* const* argv) {
    // A copy of the pointers, as argv is const; the strings still belong to argv. The count does
    // not change, so argc stays right for the copy.
    std::vector<const char*> arguments(argv, argv + argc);
#ifdef _WIN32
    // The program's own name is skipped. With an argc of 0 there is none, and stepping past it
    // would leave the empty range.
    std::replace_if(
        arguments.begin() + (argc > 0 ? 1 : 0), arguments.end(),
        [](const char* argument) { return std::string_view(argument) == "/?"; }, "--help");
#endif
    return arguments;
}

}  // namespace

// Serves CLI11's refusals through failure_message as well as the missing DENSITY_FILE found after
// parsing, so both end with the same hint. The text goes in unescaped; reportParseError escapes
// CLI11's messages afterwards.
std::string usageErrorText(const std::string& what) {
    return "quendal-convert: " + what + "\nTry 'quendal-convert --help' for more information.\n";
}

std::optional<int> parseCommandLine(int argc, const char* const* argv, Options& options,
                                    std::ostream& out, std::ostream& err) {
    CLI::App app(
        "Converts densitometer readings of four printed ink ramps (*.den.txt) into a "
        "Quendal calibration curves file.",
        "quendal-convert");
    // Set by describe and owned by app, so they are valid only as long as app is.
    CLI::Option* output = nullptr;
    CLI::Option* directory = nullptr;
    describe(app, options, output, directory);
    app.formatter(std::make_shared<HelpFormatter>());
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return usageErrorText(error.what()); });
    // Options start with - everywhere, so /data/x.den.txt is a path, as on POSIX.
    app.allow_windows_style_options(false);
    try {
        const std::vector<const char*> arguments = withWindowsHelp(argc, argv);
        app.parse(argc, arguments.data());
    } catch (const CLI::ParseError& error) {
        return reportParseError(app, error, out, err);
    }
    // Done after parsing, so that it touches the inputs alone and not the values of options. Each
    // input yields at least one path, so a list that had entries cannot become empty here.
    options.inputs = expandWildcards(options.inputs);
    // A chart needs no input, so --make-chart chart.pdf alone passes. Without either there is
    // nothing to do.
    if (options.inputs.empty() && options.chart.path.empty()) {
        err << usageErrorText("DENSITY_FILE is required");
        return kExitUsage;
    }
    // Reached only when the run goes on: with an exit status returned above, these two flags keep
    // their former values.
    options.outputGiven = output->count() > 0;
    options.directoryGiven = directory->count() > 0;
    return std::nullopt;
}

}  // namespace quendal::cli
