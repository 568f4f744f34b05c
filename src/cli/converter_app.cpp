#include "cli/converter_app.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/console_platform.h"
#include "cli/convert_one.h"
#include "cli/output_naming.h"
#include "cli/repeated_outputs.h"

namespace quendal::cli {
namespace {

std::string outputFor(const Options& options, bool singleOutput, const std::string& input) {
    if (singleOutput) {
        return options.output;
    }
    return (std::filesystem::path(options.directory) / calibrationNameFor(input)).string();
}

// Usage errors the parser cannot see; nothing when the options go together.
std::optional<int> refuseCombination(const Options& options) {
    if (options.inputs.size() > 1 && options.outputGiven) {
        complain({own("-o takes a single input; use -d for several")});
        return kExitUsage;
    }
    if (options.report && options.output == kStandardOutputPath) {
        complain({own("--report prints to standard output, so the curves cannot go there too")});
        return kExitUsage;
    }
    return std::nullopt;
}

// One input, whose output `target` another input already wrote or not.
Conversion convertInput(const Options& options, const std::string& input, const std::string& target,
                        bool alreadyWritten, const LocaleSettings& locale) {
    if (alreadyWritten) {
        complain({outside(input), own(": not written: an earlier input already wrote "),
                  outside(target)});
        return {};
    }
    return convertOne({input, target, options.autoCorrect, options.report}, locale);
}

int convertAll(const Options& options, const LocaleSettings& locale) {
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
        for (const char* input : options.inputs) {
            complain({outside(input), own(": "), own(kOutOfMemory)});
        }
        return kExitSomeFailed;
    }
    int status = kExitAllWritten;
    for (std::size_t i = 0; i < options.inputs.size(); ++i) {
        const bool alreadyWritten = earlier[i] != kNoEarlierOutput && wrote[earlier[i]];
        Conversion conversion;
        try {
            conversion =
                convertInput(options, options.inputs[i], outputOf(i), alreadyWritten, locale);
        } catch (const std::bad_alloc&) {
            complain({outside(options.inputs[i]), own(": "), own(kOutOfMemory)});
        }
        wrote[i] = conversion.written || alreadyWritten;
        if (!conversion.succeeded) {
            status = kExitSomeFailed;
        }
    }
    return status;
}

int runConverterThrowing(int argc, char** argv) {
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

}  // namespace

// Nothing escapes: an exception leaving main would end the program by abort.
int runConverter(int argc, char** argv) {
    try {
        return runConverterThrowing(argc, argv);
    } catch (const std::bad_alloc&) {
        complain({own(kOutOfMemory)});
    } catch (const std::exception& error) {
        complain({outside(error.what())});
    }
    return kExitSomeFailed;
}

}  // namespace quendal::cli
