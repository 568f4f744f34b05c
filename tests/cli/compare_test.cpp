// --compare, --tolerance and --plot of whole converter runs.

#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>

#include "cli/converter_process.h"
#include "support/locale_expectations.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;

const std::string kExamples = QUENDAL_EXAMPLES_DIR;
const std::string kFixtures = QUENDAL_FIXTURES_DIR;
// Every patch's four readings are the same. The earlier run has 33 steps; the current 17 sit on
// its odd ones (steps 1, 3, ..., 33), where it reads the current densities less: cyan 0.020 at
// step 5 and -0.012 at 11; magenta -0.031 at 17; black 0.005 at 1, 0.044 at 9, -0.017 at 13.
const std::string kNow = kFixtures + "/compare-now-17.den.txt";
const std::string kThen = kFixtures + "/compare-then-33.den.txt";
using Lines = std::vector<std::string>;

class Compare : public ::testing::Test {
  protected:
    TempDir work;
};

TEST_F(Compare, PrintsTheDifferencesUnderTheInputAfterWritingItsCurves) {
    const ConverterRun run = runConverter({"--compare", kThen, kNow}, work.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    EXPECT_TRUE(fs::exists(work.path() / "densitometry_calibrationCurves"));
    const Lines lines = linesOf(run.standardOutput);
    ASSERT_EQ(lines.size(), 1u + 8u + 18u + 1u);
    // Means: cyan 0.032 / 17, magenta 0.031 / 17, black 0.066 / 17.
    // The report writes the user's decimal separator.
    const auto here = [](Lines expected) {
        for (std::string& line : expected) {
            line = inUserSeparator(line);
        }
        return expected;
    };
    EXPECT_EQ(
        Lines(lines.begin(), lines.begin() + 10),
        here(Lines{
            kNow,
            "Compared with compare-then-33.den.txt (a density file): current minus earlier "
            "density, 17 steps each (the earlier 33 steps resampled to these)",
            "Largest and mean absolute difference per ink:", "ink      largest  at step   mean",
            "cyan       0.020        5  0.002", "magenta    0.031       17  0.002",
            "yellow     0.000        1  0.000", "black      0.044        9  0.004",
            "Difference at every step (step 1 is the lowest coverage):",
            "step  coverage    cyan  magenta  yellow   black"}));
    EXPECT_EQ(lines[10], inUserSeparator("1     0.003906   0.000    0.000   0.000   0.005"));
    EXPECT_EQ(lines[14], inUserSeparator("5     0.253906   0.020    0.000   0.000   0.000"));
    EXPECT_EQ(lines[18], inUserSeparator("9     0.503906   0.000    0.000   0.000   0.044"));
    EXPECT_EQ(lines[20], inUserSeparator("11    0.628906  -0.012    0.000   0.000   0.000"));
    EXPECT_EQ(lines[22], inUserSeparator("13    0.753906   0.000    0.000   0.000  -0.017"));
    EXPECT_EQ(lines[26], inUserSeparator("17    1.000000   0.000   -0.031   0.000   0.000"));
    EXPECT_EQ(lines[27], "");
}

TEST_F(Compare, TakesLastMonthsCurvesFileAndSaysSo) {
    ASSERT_EQ(runConverter({"-o", "then_calibrationCurves", kThen}, work.path()).exitStatus, 0);
    const ConverterRun run =
        runConverter({"--compare", "then_calibrationCurves", kNow}, work.path());
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const Lines lines = linesOf(run.standardOutput);
    ASSERT_EQ(lines.size(), 1u + 8u + 18u + 1u);
    EXPECT_EQ(lines[1],
              "Compared with then_calibrationCurves (a calibration curves file): current minus "
              "earlier density, 17 steps each (the earlier 33 steps resampled to these)");
    // As the density file it was built from, to the curves file's three decimals.
    EXPECT_EQ(lines[4], inUserSeparator("cyan       0.020        5  0.002"));
    EXPECT_EQ(lines[7], inUserSeparator("black      0.044        9  0.004"));
}

TEST_F(Compare, ToleranceExitsWithThreeOnlyWhenAStepMovedFurther) {
    const struct {
        Lines tolerance;
        int exitStatus;
    } cases[] = {
        {{}, 0},
        {{"--tolerance", "0.05"}, 0},
        {{"--tolerance", "0.044"}, 0},  // black's step 9 moved exactly this far
        {{"--tolerance", "0.0439"}, 3},
        {{"--tolerance", "0"}, 3},
    };
    for (const auto& c : cases) {
        Lines args = {"--compare", kThen};
        args.insert(args.end(), c.tolerance.begin(), c.tolerance.end());
        args.push_back(kNow);
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, c.exitStatus) << ::testing::PrintToString(c.tolerance);
        EXPECT_EQ(run.standardError, "");
        EXPECT_NE(run.standardOutput, "");
    }
    // The same file compared with itself has not moved at all.
    EXPECT_EQ(runConverter({"--compare", kNow, "--tolerance", "0", kNow}, work.path()).exitStatus,
              0);
}

TEST_F(Compare, AnEarlierFileThatFailsIsReportedAndTheCurvesAreStillWritten) {
    const ConverterRun run =
        runConverter({"--compare", "gone.den.txt", "--tolerance", "0", kNow}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              Lines{"quendal-convert: " + kNow +
                    ": Density (input) file error. (comparing with gone.den.txt: gone.den.txt: " +
                    systemText(ENOENT) + ")"});
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_TRUE(fs::exists(work.path() / "densitometry_calibrationCurves"));
}

TEST_F(Compare, NothingIsComparedWhenTheInputFails) {
    const ConverterRun run =
        runConverter({"--compare", kThen, kExamples + "/ramps-17-bad-row.den.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
}

TEST_F(Compare, UsageErrorsExitWithTwoAndWriteNothing) {
    const std::vector<Lines> cases = {
        {"--compare", kThen, kNow, kExamples + "/ramps-17.den.txt"},
        {"--compare", kThen, "-o", "-", kNow},
        {"--tolerance", "0.1", kNow},
        {"--compare", kThen, "--tolerance", "-0.1", kNow},
        {"--compare", kThen, "--tolerance", "abc", kNow},
        {"--compare", kThen, "--tolerance", "nan", kNow},
        {"--plot", "page.pdf", kNow, kExamples + "/ramps-17.den.txt"},
        {"--plot", "page.jpg", kNow},
        {"--plot", "page", kNow},
    };
    for (const auto& args : cases) {
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.standardError, "") << ::testing::PrintToString(args);
    }
    EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST_F(Compare, HelpTellsOfComparingPlottingAndStatusThree) {
    const ConverterRun help = runConverter({"--help"}, work.path());
    for (const char* text : {"--compare", "--tolerance", "status 3"}) {
        EXPECT_NE(help.standardOutput.find(text), std::string::npos) << text;
    }
    // --plot only where the build can draw the page.
#ifdef QUENDAL_CONVERT_PLOTS
    EXPECT_NE(help.standardOutput.find("--plot"), std::string::npos);
#else
    EXPECT_EQ(help.standardOutput.find("--plot"), std::string::npos);
#endif
}

#ifdef QUENDAL_CONVERT_PLOTS
TEST_F(Compare, PlotWritesThePageWithoutADisplay) {
    const ConverterRun run =
        runConverter({"--plot", "page.pdf", "--compare", kThen, kNow}, work.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(readBytes(work.path() / "page.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(fs::exists(work.path() / "densitometry_calibrationCurves"));
}

TEST_F(Compare, APageThatCannotBeWrittenIsReported) {
    const ConverterRun run = runConverter({"--plot", "no/such/folder/page.png", kNow}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    ASSERT_EQ(linesOf(run.standardError).size(), 1u);
    EXPECT_NE(
        run.standardError.find("The curves page could not be written. (no/such/folder/page.png: "),
        std::string::npos);
}

// A copy of the converter elsewhere, without its page writer module or with a file in its place
// that is no library: the curves are written, the page is not, and the reason is given.
TEST_F(Compare, APageWriterThatCannotBeLoadedFailsThePageAlone) {
    struct Case {
        const char* module;  // what stands where the module is looked for; nullptr: nothing
        const char* reason;
    };
    const std::string notALibrary(200, 'x');
    for (const Case& c : {Case{nullptr, "No such file or directory"},
                          Case{notALibrary.c_str(), "invalid ELF header"}}) {
        const TempDir copy;
        const fs::path program = copy.path() / "bin" / "quendal-convert";
        fs::create_directories(program.parent_path());
        fs::copy_file(fs::path(QUENDAL_BIN_DIR) / "quendal-convert", program);
        if (c.module != nullptr) {
            const fs::path module = program.parent_path() / QUENDAL_PAGE_WRITER_FROM_BIN;
            fs::create_directories(module.parent_path());
            writeBytes(module, c.module);
        }
        ConverterLimits limits;
        limits.program = program;
        const TempDir out;
        const ConverterRun run =
            runConverter({"--plot", "page.pdf", kNow}, out.path(), "C", limits);
        EXPECT_EQ(run.exitStatus, 1) << c.reason;
        EXPECT_TRUE(fs::exists(out.path() / "densitometry_calibrationCurves")) << c.reason;
        EXPECT_FALSE(fs::exists(out.path() / "page.pdf")) << c.reason;
        ASSERT_EQ(linesOf(run.standardError).size(), 1u) << run.standardError;
        EXPECT_NE(run.standardError.find("The curves page could not be written. (page.pdf: the "
                                         "page drawing module cannot be loaded ("),
                  std::string::npos)
            << run.standardError;
        EXPECT_NE(run.standardError.find(c.reason), std::string::npos) << run.standardError;
    }
}
#else
TEST_F(Compare, PlotIsRefusedWhereTheBuildCannotDraw) {
    const ConverterRun run = runConverter({"--plot", "page.pdf", kNow}, work.path());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.standardError.find("--plot is not available in this build"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(work.path()));
}
#endif

}  // namespace
}  // namespace quendal::test
