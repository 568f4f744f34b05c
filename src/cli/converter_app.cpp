#include "cli/converter_app.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "cli/command_line.h"
#include "cli/console_platform.h"
#include "cli/convert_one.h"
#include "cli/output_naming.h"

namespace quendal::cli {
namespace {

void complain(const std::string& text) {
    std::fputs(("quendal-convert: " + text + "\n").c_str(), stderr);
}

std::string outputFor(const Options& options, bool singleOutput, const std::string& input) {
    if (singleOutput) {
        return options.output;
    }
    return (std::filesystem::path(options.directory) / calibrationNameFor(input)).string();
}

// Two inputs of the same name would write the same file; the later one is refused instead.
bool claimOutput(std::set<std::string>& claimed, const std::string& output) {
    return output == kStandardOutputPath ||
           claimed.insert(std::filesystem::path(output).lexically_normal().string()).second;
}

// Usage errors the parser cannot see; nothing when the options go together.
std::optional<int> refuseCombination(const Options& options) {
    if (options.inputs.size() > 1 && options.outputGiven) {
        complain("-o takes a single input; use -d for several");
        return kExitUsage;
    }
    if (options.report && options.output == kStandardOutputPath) {
        complain("--report prints to standard output, so the curves cannot go there too");
        return kExitUsage;
    }
    return std::nullopt;
}

int convertAll(const Options& options, const LocaleSettings& locale) {
    const bool singleOutput = options.inputs.size() == 1 && !options.directoryGiven;
    std::set<std::string> claimed;
    int status = kExitAllWritten;
    for (const std::string input : options.inputs) {
        const std::string target = outputFor(options, singleOutput, input);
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

}  // namespace

int runConverter(int argc, char** argv) {
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    Options options;
    if (const std::optional<int> exitStatus =
            parseCommandLine(argc, argv, options, std::cout, std::cerr)) {
        return *exitStatus;
    }
    if (const std::optional<int> exitStatus = refuseCombination(options)) {
        return *exitStatus;
    }
    return convertAll(options, locale);
}

}  // namespace quendal::cli
