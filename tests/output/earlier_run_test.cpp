#include "output/earlier_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/density_text.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

class EarlierRunTest : public ::testing::Test {
  protected:
    std::string densityFile(const TextList& lines, const std::string& name) {
        return dir.write(name, test::joinLines(lines, "\r\n"));
    }

    test::TempDir dir;
};

TEST_F(EarlierRunTest, ReadsAFileAsABuildWouldAndSavesNothing) {
    const std::string path = densityFile(test::densityTextPerInk(33), "last-week.den.txt");
    const Result<EarlierRun> earlier = readEarlierRun(path, {}, Blocking::Never);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->name, "last-week.den.txt");
    EXPECT_EQ(earlier->curves.ladder.size(), 33u);
    // Rows go black, cyan, magenta, yellow: cyan starts at row 33.
    EXPECT_DOUBLE_EQ(earlier->curves.asBuilt[Ink::Cyan].front(), test::sampleDensity(33));
    EXPECT_DOUBLE_EQ(earlier->curves.asBuilt[Ink::Black].back(), test::sampleDensity(32));
    EXPECT_FALSE(earlier->curves.autoCorrected);
}

TEST_F(EarlierRunTest, AutoCorrectsWhenTheCurrentBuildDid) {
    TextList text = test::densityTextPerInk(17);
    // Black's fourth patch (row 3) drops below its third.
    text.replace(test::lineIndex(text, test::dataRow(4, "P4", 0.08, 0.08, 0.08, 0.08)),
                 test::dataRow(4, "P4", 0.01, 0.01, 0.01, 0.01));
    ConversionOptions corrects;
    corrects.autoCorrect = true;
    const Result<EarlierRun> plain = earlierRunOfText(text, "a", {});
    const Result<EarlierRun> corrected = earlierRunOfText(text, "a", corrects);
    ASSERT_TRUE(plain && corrected);
    EXPECT_TRUE(corrected->curves.autoCorrected);
    EXPECT_NEAR(plain->curves.asBuilt[Ink::Black][3], 0.01, 1e-12);
    EXPECT_GT(corrected->curves.asBuilt[Ink::Black][3], corrected->curves.asBuilt[Ink::Black][2]);
}

TEST_F(EarlierRunTest, ComparesOnTheCurrentBuildsSteps) {
    const Result<EarlierRun> current = earlierRunOfText(test::densityTextPerInk(17), "now", {});
    const Result<EarlierRun> earlier = earlierRunOfText(test::densityTextPerInk(33), "then", {});
    ASSERT_TRUE(current && earlier);
    const RunComparison comparison = compareWithEarlier(current->curves, *earlier).value();
    EXPECT_EQ(comparison.ladder.size(), 17u);
    EXPECT_EQ(comparison.earlierSteps, 33u);
    // Current step 1 is 17-step cyan's first row, 17; the earlier one is row 33.
    EXPECT_NEAR(comparison.inks[0].difference.differences[0],
                test::sampleDensity(17) - test::sampleDensity(33), 1e-12);
}

TEST_F(EarlierRunTest, ReadsLastMonthsCurvesFileAsItWasWritten) {
    const Result<Conversion> built = convertDensityText(test::densityTextPerInk(33), {});
    ASSERT_TRUE(built);
    const std::string path = densityFile(built->curvesText, "densitometry_calibrationCurves");
    ConversionOptions smoothsAndCorrects;
    smoothsAndCorrects.autoCorrect = true;
    smoothsAndCorrects.smooth = true;
    const Result<EarlierRun> earlier = readEarlierRun(path, smoothsAndCorrects, Blocking::Never);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->kind, EarlierKind::CurvesFile);
    EXPECT_EQ(earlierRunTitle(*earlier),
              "densitometry_calibrationCurves (a calibration curves file)");
    // Nothing is smoothed or corrected again: the file holds what the RIP got.
    const RunComparison comparison = compareWithEarlier(built->curves, *earlier).value();
    EXPECT_EQ(comparison.earlierSteps, 33u);
    for (const auto& ink : comparison.inks) {
        for (const double difference : ink.difference.differences) {
            EXPECT_LE(std::abs(difference), 0.0005);
        }
    }
}

TEST_F(EarlierRunTest, ABrokenCurvesFileIsRefusedNamingItsLine) {
    const Result<Conversion> built = convertDensityText(test::densityTextPerInk(17), {});
    ASSERT_TRUE(built);
    TextList lines = built->curvesText;
    lines.replace(5, "0.253906 0,5x 191");
    const std::string path = densityFile(lines, "old_calibrationCurves");
    const Result<EarlierRun> earlier = readEarlierRun(path, {}, Blocking::Never);
    ASSERT_FALSE(earlier);
    EXPECT_EQ(earlierRunReason(earlier.problem().first(), "old_calibrationCurves"),
              "comparing with old_calibrationCurves: old_calibrationCurves, line 6: \"0.253906 "
              "0,5x 191\" is no step (a coverage fraction, a density and a device value)");
}

}  // namespace
}  // namespace quendal
