#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_writer_loading.h"
#include "import/import_measurements.h"

namespace quendal::cli {
namespace {

using Args = std::vector<std::string>;

constexpr char kDefaultOutput[] = "densitometry_calibrationCurves";

struct ReadCase {
    const char* what;
    Args args;
    Args inputs;
    std::string output = kDefaultOutput;
    std::string directory{};
    bool report = false;
    bool autoCorrect = false;
};

struct EndCase {
    const char* what;
    Args args;
    int exitStatus;
    std::string printed;  // part of what it printed
};

struct Outcome {
    Options options;
    std::optional<int> exitStatus;
    std::string printed;  // standard output, then standard error
};

Outcome parse(const Args& args) {
    std::vector<const char*> argv{"quendal-convert"};
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    Outcome outcome;
    std::ostringstream out;
    std::ostringstream err;
    outcome.exitStatus =
        parseCommandLine(static_cast<int>(argv.size()), argv.data(), outcome.options, out, err);
    outcome.printed = out.str() + err.str();
    return outcome;
}

TEST(CommandLine, ReadsOptionsAndInputsInAnyOrder) {
    const ReadCase cases[] = {
        {.what = "inputs between options",
         .args = {"a", "--report", "b", "-d", "out", "c", "--auto-correct"},
         .inputs = {"a", "b", "c"},
         .directory = "out",
         .report = true,
         .autoCorrect = true},
        {.what = "-o - names standard output",
         .args = {"-o", "-", "a"},
         .inputs = {"a"},
         .output = "-"},
        {.what = "--output=X", .args = {"--output=x.txt", "a"}, .inputs = {"a"}, .output = "x.txt"},
        {.what = "-dDIR", .args = {"a", "-dout", "b"}, .inputs = {"a", "b"}, .directory = "out"},
        {.what = "a lone - is an input", .args = {"-", "a"}, .inputs = {"-", "a"}},
        {.what = "after -- all are inputs",
         .args = {"a", "--", "-o", "-", "--report", "--"},
         .inputs = {"a", "-o", "-", "--report", "--"}},
        {.what = "-- as a value", .args = {"-o", "--", "a"}, .inputs = {"a"}, .output = "--"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = parse(c.args);
        EXPECT_EQ(outcome.exitStatus, std::nullopt);
        EXPECT_EQ(outcome.printed, "");
        EXPECT_EQ(Args(outcome.options.inputs.begin(), outcome.options.inputs.end()), c.inputs);
        EXPECT_EQ(outcome.options.output, c.output);
        EXPECT_EQ(outcome.options.outputGiven, c.output != kDefaultOutput);
        EXPECT_EQ(outcome.options.directory, c.directory);
        EXPECT_EQ(outcome.options.directoryGiven, !c.directory.empty());
        EXPECT_EQ(outcome.options.report, c.report);
        EXPECT_EQ(outcome.options.autoCorrect, c.autoCorrect);
    }
}

TEST(CommandLine, EndsWithUsageErrorsHelpAndVersion) {
    const EndCase cases[] = {
        {"unknown option", {"a", "--no-such-option", "b"}, 2, "not expected: --no-such-option"},
        {"no input", {}, 2, "DENSITY_FILE is required"},
        {"only a value", {"-o", "a"}, 2, "DENSITY_FILE is required"},
        {"missing value", {"a", "-d"}, 2, "--directory"},
        {"-o with -d", {"-o", "a", "-d", "b", "c"}, 2, "excludes"},
        {"help", {"a", "b", "--help"}, 0, "DENSITY_FILE TEXT ..."},
        {"version", {"a", "--version"}, 0, "(file version 1.3.0.1)"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = parse(c.args);
        EXPECT_EQ(outcome.exitStatus, c.exitStatus);
        EXPECT_NE(outcome.printed.find(c.printed), std::string::npos) << outcome.printed;
    }
}

// The help offers what the build has: the import's options where Little CMS is linked, the
// chart's where its writers are, --plot where the Qt window's page writer is. What the build
// has is asked of the parts themselves, not of the help's own switches. Options of parts left
// out are still read, to be refused as not available (the *_unavailable tests).
TEST(CommandLine, HelpOffersOnlyWhatTheBuildHas) {
#ifdef QUENDAL_CONVERT_PLOTS
    constexpr bool kPlots = true;
#else
    constexpr bool kPlots = false;
#endif
    const bool import = true;
    const bool charts = chart::chartFilesAvailable();
    const std::pair<const char*, bool> kOptions[] = {
        {"--auto-correct", true},
        {"--report", true},
        {"--compare EARLIER", true},
        {"--tolerance D", true},
        {"-o,--output PATH", true},
        {"-d,--directory DIR", true},
        {"--version", true},
        {"--plot PATH", kPlots},
        {"--import ", import},
        {"--status T|E", import},
        {"--average", import},
        {"--template FILE", import},
        {"--density-text PATH", import},
        {"--steps N", import || charts},
        {"--make-chart CHART", charts},
        {"--instrument ", charts},
        {"--paper ", charts},
        {"--seed S", charts},
    };
    const Outcome outcome = parse({"--help"});
    ASSERT_EQ(outcome.exitStatus, 0);
    for (const auto& [option, built] : kOptions) {
        SCOPED_TRACE(option);
        EXPECT_EQ(outcome.printed.find(std::string("\n  ") + option) != std::string::npos, built)
            << outcome.printed;
    }
    // The texts of the others name no part left out.
    const std::pair<const char*, bool> kMentions[] = {
        {"with --import, measurement files", import},
        {"With --import, of the imported ramps", import},
        {"--make-chart, of the chart's ramps", charts},
        {"(or the chart and its template)", charts},
    };
    for (const auto& [text, built] : kMentions) {
        SCOPED_TRACE(text);
        EXPECT_EQ(outcome.printed.find(text) != std::string::npos, built);
    }
    // One blank line before the footer, whatever is left out.
    EXPECT_NE(outcome.printed.find("exit\n\nExit status: 0 when every input "), std::string::npos);
}

}  // namespace
}  // namespace quendal::cli
