#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/converter_process.h"
#include "support/ramp_strips.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr int kMagenta = 2;

// A print read `offset` D above the base strip; magenta 75% `odd` D above it instead.
RampStrip print(double offset, double odd) {
    RampStrip strip;
    const auto base = strip.reading;
    strip.reading = [=](int ink, double percent, int which) {
        return base(ink, percent, which) + (ink == kMagenta && percent == 75 ? odd : offset);
    };
    return strip;
}

class ConverterAverage : public ::testing::Test {
  protected:
    ConverterAverage() {
        writeBytes(work.path() / "a.txt", rampStripFile(print(0.0, 0.0)));
        writeBytes(work.path() / "b.txt", rampStripFile(print(0.02, 0.02)));
        writeBytes(work.path() / "c.txt", rampStripFile(print(0.01, 0.2)));
        // The prints' median, patch by patch.
        writeBytes(work.path() / "median.txt", rampStripFile(print(0.01, 0.02)));
    }

    TempDir work;
};

TEST_F(ConverterAverage, ThreePrintsMakeTheCurvesOfTheirMedianAndReportTheOutlier) {
    const ConverterRun averaged =
        runConverter({"--import", "--average", "--report", "--density-text", "avg.den.txt", "-o",
                      "avg", "a.txt", "b.txt", "c.txt"},
                     work.path());
    EXPECT_EQ(averaged.exitStatus, 0);
    EXPECT_EQ(averaged.standardError, "");
    const ConverterRun median =
        runConverter({"--import", "--density-text", "median.den.txt", "-o", "median", "median.txt"},
                     work.path());
    ASSERT_EQ(median.exitStatus, 0);
    EXPECT_EQ(readBytes(work.path() / "avg"), readBytes(work.path() / "median"));
    EXPECT_EQ(readBytes(work.path() / "avg.den.txt"), readBytes(work.path() / "median.den.txt"));
    const Lines report = linesOf(averaged.standardOutput);
    for (const char* line : {"Prints averaged (median per patch): 3: a.txt, b.txt, c.txt",
                             "Patches that spread more than 0.05 D between prints:",
                             "  magenta 75% (patch 12): 0.200 D, farthest: c.txt"}) {
        EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << line;
    }
}

TEST_F(ConverterAverage, AveragedPrintsAreOneInputForCompare) {
    ASSERT_EQ(
        runConverter({"--import", "--density-text", "median.den.txt", "-o", "median", "median.txt"},
                     work.path())
            .exitStatus,
        0);
    const ConverterRun run =
        runConverter({"--import", "--average", "--compare", "median.den.txt", "--tolerance", "0",
                      "-o", "avg", "a.txt", "b.txt", "c.txt"},
                     work.path());
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const Lines shown = linesOf(run.standardOutput);
    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(shown[0], "a.txt");
    EXPECT_EQ(
        shown[1],
        "Compared with median.den.txt (a density file): current minus earlier density, 17 steps "
        "each");
}

TEST_F(ConverterAverage, APrintOfOtherLevelsIsRefusedNamingItAndTheLevel) {
    RampStrip other;
    other.levels = {0, 25, 50, 70, 100};
    writeBytes(work.path() / "other.txt", rampStripFile(other));
    const ConverterRun run =
        runConverter({"--import", "--average", "-o", "avg", "a.txt", "other.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              Lines{"quendal-convert: other.txt: Measurement file error. (other.txt: no black 75% "
                    "patch, which \"a.txt\" measures)"});
    EXPECT_FALSE(fs::exists(work.path() / "avg"));
}

}  // namespace
}  // namespace quendal::test
