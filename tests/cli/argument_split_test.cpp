// The split command line must leave CLI11 with the same options, values and errors as the whole
// line, and list the same positionals CLI11 would have; CLI11 on the whole line is the judge.
#include "cli/argument_split.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quendal::cli {
namespace {

using Args = std::vector<std::string>;

// The kinds of option quendal-convert has, and a short flag that can be bundled.
struct TestApp {
    CLI::App app{"test", "test"};
    bool all = false;
    bool report = false;
    std::string output;
    std::string directory;
    std::vector<std::string> inputs;

    explicit TestApp(bool windowsStyle) {
        app.add_flag("-a,--all", all);
        app.add_flag("--report", report);
        app.add_option("-o,--output", output);
        app.add_option("-d,--directory", directory);
        app.add_option("FILE", inputs)->required();
        app.set_version_flag("--version", "1.0");
        app.allow_windows_style_options(windowsStyle);
    }
};

struct Parsed {
    std::string error;                 // the name and text of a parse error
    std::vector<std::string> results;  // every option's count and values
    std::vector<std::string> inputs;   // when parsed without error
};

bool operator==(const Parsed& a, const Parsed& b) {
    return a.error == b.error && a.results == b.results && a.inputs == b.inputs;
}

void PrintTo(const Parsed& parsed, std::ostream* out) {
    *out << "error: " << ::testing::PrintToString(parsed.error)
         << ", results: " << ::testing::PrintToString(parsed.results)
         << ", inputs: " << ::testing::PrintToString(parsed.inputs);
}

std::vector<const char*> argvOf(const Args& args) {
    std::vector<const char*> argv{"test"};
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    return argv;
}

// Parses `argv` and notes what the options got; `inputs` stands for the positionals.
Parsed parse(TestApp& test, const std::vector<const char*>& argv,
             const std::vector<std::string>& inputs) {
    Parsed parsed;
    try {
        test.app.parse(static_cast<int>(argv.size()), argv.data());
        parsed.inputs = inputs;
    } catch (const CLI::ParseError& error) {
        parsed.error = error.get_name() + ": " + error.what();
    }
    for (const CLI::Option* option : test.app.get_options()) {
        if (!option->get_positional()) {
            parsed.results.push_back(option->get_name() + " x" + std::to_string(option->count()) +
                                     " " + ::testing::PrintToString(option->results()));
        }
    }
    return parsed;
}

Parsed parseWhole(const Args& args, bool windowsStyle) {
    TestApp test(windowsStyle);
    const std::vector<const char*> argv = argvOf(args);
    return parse(test, argv, test.inputs);
}

Parsed parseSplit(const Args& args, bool windowsStyle) {
    TestApp test(windowsStyle);
    const std::vector<const char*> argv = argvOf(args);
    const SplitArguments split =
        splitArguments(test.app, static_cast<int>(argv.size()), argv.data());
    return parse(test, split.forParser,
                 std::vector<std::string>(split.positionals.begin(), split.positionals.end()));
}

TEST(ArgumentSplit, LeavesCli11WithWhatTheWholeLineGives) {
    const std::vector<Args> cases = {
        {"in1", "in2", "in3"},
        {"in1", "-o", "out", "in2", "--report", "in3"},
        {"-o", "-", "in1"},
        {"--output=x", "in1", "in2"},
        {"--output=", "x", "in1"},  // an empty attached value takes the next argument
        {"-dDIR", "in1", "in2"},
        {"-o", "--", "in1"},  // a value, not the mark
        {"-o", "--report", "in1"},
        {"--", "-o", "-", "--report", "--", "in1"},
        {"in1", "--", "-d"},
        {"-", "in1", "-"},
        {"-1", "in1", "-2x"},  // numbers are positional
        {"--bogus", "in1", "-x", "in2", "-", "--bogus=1"},
        {"--bogus", "--", "in1"},
        {},
        {"-o", "out"},
        {"-o"},
        {"in1", "-d"},
        {"-o", "a", "-o", "b", "in1"},
        {"-o", "a", "-d", "b", "in1"},
        {"-ad", "DIR", "in1", "in2"},  // a flag bundled with an option that takes a value
        {"-aoOUT", "in1"},
        {"-a1", "in1"},  // the rest of the bundle, "-1", is a positional
        {"in1", "-a!", "in2"},
        {"-a-", "-o", "in1"},  // "-a-" is "-a --"
        {"-a-output", "x", "in1"},
        {"-ax", "in1"},
        {"-h", "in1", "in2"},
        {"-hd", "in1"},
        {"--version", "in1"},
        {"--report=1", "in1", "--all=false"},
        {"--report=maybe", "in1"},
        {"--REPORT", "in1"},
        {"/o:out", "/report", "in1", "/tmp/in2"},
        {"/o", "out", "in1", "/"},
    };
    for (const bool windowsStyle : {false, true}) {
        for (const Args& args : cases) {
            EXPECT_EQ(parseSplit(args, windowsStyle), parseWhole(args, windowsStyle))
                << ::testing::PrintToString(args) << (windowsStyle ? " with /options" : "");
        }
    }
}

TEST(ArgumentSplit, GivesTheParserOnlyTheFirstPositional) {
    const struct {
        Args args;
        Args forParser;
    } cases[] = {
        {{"in1", "in2", "-o", "out", "in3"}, {"test", "in1", "-o", "out"}},
        {{"-d", "dir", "--", "in1", "in2"}, {"test", "-d", "dir", "--", "in1"}},
        {{"in1", "--", "in2", "--"}, {"test", "in1", "--"}},
        {{"-a1", "in1", "in2"}, {"test", "-a1"}},
    };
    for (const auto& c : cases) {
        TestApp test(false);
        const std::vector<const char*> argv = argvOf(c.args);
        const SplitArguments split =
            splitArguments(test.app, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(Args(split.forParser.begin(), split.forParser.end()), c.forParser)
            << ::testing::PrintToString(c.args);
    }
}

TEST(ArgumentSplit, PointsIntoTheCommandLine) {
    TestApp test(false);
    const Args args = {"in1", "-o", "out", "in2"};
    const std::vector<const char*> argv = argvOf(args);
    const SplitArguments split = splitArguments(test.app, 5, argv.data());
    ASSERT_EQ(split.positionals.size(), 2u);
    EXPECT_EQ(split.positionals[0], argv[1]);
    EXPECT_EQ(split.positionals[1], argv[4]);
}

TEST(ArgumentSplit, RefusesAnOptionWithAVariableNumberOfValues) {
    TestApp test(false);
    std::vector<std::string> values;
    test.app.add_option("--many", values);
    const std::vector<const char*> argv = {"test", "--many", "a", "b", "in1"};
    EXPECT_THROW(splitArguments(test.app, 5, argv.data()), std::logic_error);
}

}  // namespace
}  // namespace quendal::cli
