#include "cli/converter_app.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/product_info.h"
#include "app/window_state.h"
#include "cli/console_platform.h"
#include "cli/convert_one.h"
#include "cli/output_naming.h"

namespace quendal::cli {
namespace {

struct Options {
    bool autoCorrect = false;
    bool report = false;
    std::string output = std::string(kDefaultCalibrationFileName);
    std::string directory;
    std::vector<std::string> inputs;
    bool outputGiven = false;     // -o was on the command line
    bool directoryGiven = false;  // -d was on the command line
    bool singleOutput = true;     // one input without -d: -o names the file
};

std::string versionText() {
    return std::string(product::kName) + " " + product::kProductVersion + " (file version " +
           product::kFileVersion + ")";
}

void describe(CLI::App& app, Options& options, CLI::Option*& output, CLI::Option*& directory) {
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
    app.add_option("DENSITY_FILE", options.inputs, "Density files (*.den.txt) to convert")
        ->required();
    app.set_version_flag("--version", versionText());
}

void complain(const std::string& text) {
    std::fputs(("quendal-convert: " + text + "\n").c_str(), stderr);
}

std::string outputFor(const Options& options, const std::string& input) {
    if (options.singleOutput) {
        return options.output;
    }
    return (std::filesystem::path(options.directory) / calibrationNameFor(input)).string();
}

// Two inputs of the same name would write the same file; the later one is refused instead.
bool claimOutput(std::set<std::string>& claimed, const std::string& output) {
    return output == kStandardOutputPath ||
           claimed.insert(std::filesystem::path(output).lexically_normal().string()).second;
}

// Fills `options` from the command line; an exit status when the run ends here (help, version,
// a usage error). The parser goes out of scope on return, and with it the copies it keeps of
// every argument: with thousands of inputs they would be most of the memory held.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options) {
    CLI::App app(
        "Converts densitometer readings of four printed ink ramps (*.den.txt) into a "
        "Quendal calibration curves file.",
        "quendal-convert");
    CLI::Option* output = nullptr;
    CLI::Option* directory = nullptr;
    describe(app, options, output, directory);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? kExitAllWritten : kExitUsage;
    }
    options.outputGiven = output->count() > 0;
    options.directoryGiven = directory->count() > 0;
    return std::nullopt;
}

}  // namespace

int runConverter(int argc, char** argv) {
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    Options options;
    if (const std::optional<int> exitStatus = parseCommandLine(argc, argv, options)) {
        return *exitStatus;
    }
    if (options.inputs.size() > 1 && options.outputGiven) {
        complain("-o takes a single input; use -d for several");
        return kExitUsage;
    }
    if (options.report && options.output == kStandardOutputPath) {
        complain("--report prints to standard output, so the curves cannot go there too");
        return kExitUsage;
    }
    options.singleOutput = options.inputs.size() == 1 && !options.directoryGiven;

    std::set<std::string> claimed;
    int status = kExitAllWritten;
    for (const std::string& input : options.inputs) {
        const std::string target = outputFor(options, input);
        if (!claimOutput(claimed, target)) {
            complain(input + ": not written: an earlier input already wrote " + target);
            status = kExitSomeFailed;
            continue;
        }
        if (!convertOne({input, target, options.autoCorrect, options.report}, locale)) {
            status = kExitSomeFailed;
        }
    }
    return status;
}

}  // namespace quendal::cli
