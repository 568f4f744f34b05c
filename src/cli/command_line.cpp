#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "app/product_info.h"
#include "cli/console_platform.h"
#include "cli/converter_app.h"

namespace quendal::cli {
namespace {

std::string versionText() {
    return std::string(product::kName) + " " + product::kProductVersion + " (file version " +
           product::kFileVersion + ")";
}

// The options' own texts and rules; the inputs are bound to `firstInput`, which the split
// command line gives only the first of them.
void describe(CLI::App& app, Options& options, std::vector<std::string>& firstInput,
              CLI::Option*& output, CLI::Option*& directory) {
    app.add_flag("--auto-correct", options.autoCorrect,
                 "Force every ink ramp to rise before writing (the window's Auto Correct box)");
    app.add_flag("--report", options.report,
                 "Also print each input's ramp report to standard output: lowest and highest "
                 "density, range, and the steps that do not rise");
    output = app.add_option("-o,--output", options.output,
                            "Output file for a single input (default: "
                            "densitometry_calibrationCurves); - writes to standard output");
    output->option_text("PATH");
    directory = app.add_option("-d,--directory", options.directory,
                               "Folder for the outputs, each named after its input with "
                               "_calibrationCurves (default: the current folder)");
    directory->option_text("DIR");
    output->excludes(directory);
    app.add_option("DENSITY_FILE", firstInput, "Density files (*.den.txt) to convert")->required();
    app.set_version_flag("--version", versionText());
}

// CLI11 names the argument it refused in its message: escaped, so that the refusal stays one line
// whatever the argument holds.
int reportParseError(const CLI::App& app, const CLI::ParseError& error, std::ostream& out,
                     std::ostream& err) {
    std::ostringstream said;
    const int status = app.exit(error, out, said);
    std::string text = said.str();
    const std::string what = error.what();
    if (const std::size_t at = text.find(what); !what.empty() && at != std::string::npos) {
        text.replace(at, what.size(), escapeControls(what));
    }
    err << text;
    return status == 0 ? kExitAllWritten : kExitUsage;
}

}  // namespace

// CLI11 copies every argument it parses, several times over; with thousands of inputs those
// copies would be most of the memory held. So it sees the options and only the first input, and
// the inputs stay in the command line. The parser goes out of scope on return.
std::optional<int> parseCommandLine(int argc, const char* const* argv, Options& options,
                                    std::ostream& out, std::ostream& err) {
    CLI::App app(
        "Converts densitometer readings of four printed ink ramps (*.den.txt) into a "
        "Quendal calibration curves file.",
        "quendal-convert");
    std::vector<std::string> firstInput;
    CLI::Option* output = nullptr;
    CLI::Option* directory = nullptr;
    describe(app, options, firstInput, output, directory);
    SplitArguments split = splitArguments(app, argc, argv);
    try {
        app.parse(static_cast<int>(split.forParser.size()), split.forParser.data());
    } catch (const CLI::ParseError& error) {
        return reportParseError(app, error, out, err);
    }
    options.inputs = std::move(split.positionals);
    options.outputGiven = output->count() > 0;
    options.directoryGiven = directory->count() > 0;
    return std::nullopt;
}

}  // namespace quendal::cli
