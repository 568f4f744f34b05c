// The command line as Windows programs read it (wildcards expanded by the program, / starting a
// path, /? asking for the help) and output names compared as the file system compares them;
// POSIX keeps its own rules, each case saying what it expects there.
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/converter_process.h"
#include "support/locale_expectations.h"
#include "support/temp_dir.h"
#include "text/native_path.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const std::string kExamples = QUENDAL_EXAMPLES_DIR;
const std::string kFixtures = QUENDAL_FIXTURES_DIR;

#ifdef _WIN32
constexpr bool kWindows = true;
constexpr char kSeparator[] = "\\";
#else
constexpr bool kWindows = false;
constexpr char kSeparator[] = "/";
#endif

std::string example(const std::string& name) {
    return readBytes(kExamples + "/" + name + ".den.txt");
}

std::string expected(const std::string& name) {
    return curvesAsWrittenHere(readBytes(kFixtures + "/expected/" + name + "_calibrationCurves"));
}

// Names the run reported on, in its order: --report prints each input's name on a line.
Names reportedInputs(const std::string& standardOutput) {
    Names names;
    for (const std::string& line : linesOf(standardOutput)) {
        if (line.ends_with(".den.txt")) {
            names.push_back(line);
        }
    }
    return names;
}

std::string missingFileLine(const std::string& name) {
    return "quendal-convert: " + name + ": Density (input) file error. (" + name + ": " +
           systemText(ENOENT) + ")";
}

class ArgumentForms : public ::testing::Test {
  protected:
    void SetUp() override {
        // Written out of order, so that only sorting puts them in order.
        for (const auto& [name, ramps] : {std::pair{"c.den.txt", "ramps-17"},
                                          {"a.den.txt", "ramps-33"},
                                          {"B.den.txt", "ramps-17"},
                                          {"notes.txt", "ramps-17"},
                                          {"sub/d.den.txt", "ramps-33"}}) {
            fs::create_directories((work.path() / name).parent_path());
            writeBytes(work.path() / name, example(ramps));
        }
        fs::create_directories(work.path() / "folder.den.txt");
        fs::create_directories(work.path() / "out");
    }

    TempDir work;
};

TEST_F(ArgumentForms, WildcardsAreExpandedOnWindowsSortedWithTheirFolder) {
    const struct {
        const char* what;
        Names args;
        Names converted;  // on Windows, in this order
        Names missing;    // on Windows
    } cases[] = {
        {"* in the name, folders left out",
         {"*.den.txt"},
         {"a.den.txt", "B.den.txt", "c.den.txt"},
         {}},
        {"? for one character", {"?.den.t?t"}, {"a.den.txt", "B.den.txt", "c.den.txt"}, {}},
        {"the folder part kept as written", {"sub/*.txt"}, {"sub/d.den.txt"}, {}},
#ifdef _WIN32
        {"a backslash folder", {"sub\\?.den.txt"}, {"sub\\d.den.txt"}, {}},
        {"letter case does not matter", {"A.DEN.*"}, {"a.den.txt"}, {}},
#endif
        {"a pattern that matches nothing stays a missing file",
         {"*.cgats", "a.den.txt", "nothing?.den.txt"},
         {"a.den.txt"},
         {"*.cgats", "nothing?.den.txt"}},
        {"a name without a wildcard is kept",
         {"c.den.txt", "a.den.txt"},
         {"c.den.txt", "a.den.txt"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Names converted = c.converted;
        Names missing = c.missing;
        if (!kWindows) {  // the shell expands; the converter takes every name as it is
            converted.clear();
            missing.clear();
            for (const std::string& arg : c.args) {
                (arg.find_first_of("*?") == std::string::npos ? converted : missing).push_back(arg);
            }
        }
        Names args = {"--report", "-d", "out"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, missing.empty() ? 0 : 1);
        EXPECT_EQ(reportedInputs(run.standardOutput), converted);
        Names errors;
        for (const std::string& name : missing) {
            errors.push_back(missingFileLine(name));
        }
        EXPECT_EQ(linesOf(run.standardError), errors);
        for (const std::string& name : converted) {
            const std::string base = pathText(nativePath(name).filename());
            EXPECT_TRUE(fs::exists(work.path() / "out" /
                                   (base.substr(0, base.size() - 8) + "_calibrationCurves")))
                << name;
        }
        fs::remove_all(work.path() / "out");
        fs::create_directories(work.path() / "out");
    }
}

// A path from the root of the current drive on Windows, as on POSIX.
std::string rootedPath(const fs::path& path) {
    std::string text = pathText(fs::absolute(path));
    if (kWindows) {
        text = text.substr(text.find(':') + 1);  // the drive, the converter's own
        for (char& c : text) {
            c = c == '\\' ? '/' : c;
        }
    }
    return text;
}

TEST_F(ArgumentForms, ArgumentsStartingWithASlashArePathsAndSlashQuestionMarkIsTheHelp) {
    // Run in the examples' folder, on the drive the build tree is on: Wine takes a name starting
    // with / as a Unix path, and that drive's root is the Unix root.
    const std::string rooted = rootedPath(nativePath(kExamples + "/ramps-33.den.txt"));
    ASSERT_TRUE(rooted.starts_with("/")) << rooted;
    const ConverterRun run = runConverter({"-o", "-", rooted}, nativePath(kExamples));
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(run.standardOutput, expected("ramps-33"));

    const ConverterRun help = runConverter({"--help"}, work.path());
    ASSERT_EQ(help.exitStatus, 0);
    ASSERT_NE(help.standardOutput.find("Usage: quendal-convert"), std::string::npos);
    for (const Names& args : {Names{"/?"}, Names{"a.den.txt", "/?"}}) {
        SCOPED_TRACE(args.back());
        const ConverterRun asked = runConverter(args, work.path());
        if (kWindows) {
            EXPECT_EQ(asked.exitStatus, 0);
            EXPECT_EQ(asked.standardOutput, help.standardOutput);
            EXPECT_EQ(asked.standardError, "");
            EXPECT_FALSE(fs::exists(work.path() / "a_calibrationCurves"));
        } else {  // a file named ? in the root folder
            EXPECT_EQ(asked.exitStatus, 1);
            EXPECT_NE(asked.standardError.find(missingFileLine("/?")), std::string::npos)
                << asked.standardError;
        }
    }
}

// Two inputs whose outputs differ only in letter case name one file on Windows: the later one
// is refused as any repeated output is, and the earlier one's output stays.
TEST(CaseDifferingOutputs, AreOneFileOnWindowsAndTwoElsewhere) {
    const struct {
        const char* what;
        std::string first;
        std::string second;
    } cases[] = {
        {"ASCII letters", "ramps.den.txt", "RAMPS.den.txt"},
        {"letters beyond ASCII", "cyán.den.txt", "CYÁN.den.txt"},
        {"the extension in another case", "Ramps.den.txt", "rAMPS.DEN.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir work;
        fs::create_directories(work.path() / "a");
        fs::create_directories(work.path() / "b");
        fs::create_directories(work.path() / "out");
        writeBytes(work.path() / "a" / nativePath(c.first), example("ramps-17"));
        writeBytes(work.path() / "b" / nativePath(c.second), example("ramps-33"));
        const std::string first = std::string("a") + kSeparator + c.first;
        const std::string second = std::string("b") + kSeparator + c.second;
        const ConverterRun run = runConverter({"-d", "out", first, second}, work.path());
        Names written;
        for (const fs::directory_entry& entry : fs::directory_iterator(work.path() / "out")) {
            written.push_back(pathText(entry.path().filename()));
        }
        const std::string firstOutput =
            c.first.substr(0, c.first.size() - 8) + "_calibrationCurves";
        if (kWindows) {
            const std::string secondOutput =
                c.second.substr(0, c.second.size() - 8) + "_calibrationCurves";
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(linesOf(run.standardError),
                      Names{"quendal-convert: " + second +
                            ": not written: an earlier input already wrote out" + kSeparator +
                            secondOutput});
            EXPECT_EQ(written, Names{firstOutput});
            EXPECT_EQ(readBytes(work.path() / "out" / nativePath(firstOutput)),
                      expected("ramps-17"));
        } else {
            EXPECT_EQ(run.exitStatus, 0) << run.standardError;
            EXPECT_EQ(written.size(), 2u);
        }
    }
}

}  // namespace
}  // namespace quendal::test
