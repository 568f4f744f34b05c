#include "app/earlier_run.h"

#include <gtest/gtest.h>

#include "app/messages.h"
#include "support/density_text.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

using test::FakePlatform;
using Lines = std::vector<std::string>;

const std::string kFileError(messages::kDensityFileError);

class EarlierRunTest : public ::testing::Test {
  protected:
    std::string densityFile(const TextList& lines, const std::string& name) {
        const std::string path = dir.file(name);
        test::writeBytes(path, test::joinLines(lines, "\r\n"));
        return path;
    }

    FakePlatform platform;
    test::TempDir dir;
};

TEST_F(EarlierRunTest, ReadsAFileAsABuildWouldAndSavesNothing) {
    const std::string path = densityFile(test::densityTextPerInk(33), "last-week.den.txt");
    const std::optional<EarlierRun> earlier = readEarlierRun(platform, path, std::nullopt, false);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->name, "last-week.den.txt");
    EXPECT_EQ(earlier->curves.ladder.size(), 33u);
    // Rows go black, cyan, magenta, yellow: cyan starts at row 33.
    EXPECT_DOUBLE_EQ(earlier->curves.asBuilt.cyanArray.front(), test::sampleDensity(33));
    EXPECT_DOUBLE_EQ(earlier->curves.asBuilt.blackArray.back(), test::sampleDensity(32));
    EXPECT_FALSE(earlier->curves.autoCorrected);
    EXPECT_EQ(platform.saveDialogs, 0);
    EXPECT_EQ(platform.openDialogs, 0);
    EXPECT_TRUE(platform.errorBoxes.empty());
}

TEST_F(EarlierRunTest, AutoCorrectsWhenTheCurrentBuildDid) {
    TextList text = test::densityTextPerInk(17);
    // Black's fourth patch (row 3) drops below its third.
    text.replace(test::lineIndex(text, test::dataRow(4, "P4", 0.08, 0.08, 0.08, 0.08)),
                 test::dataRow(4, "P4", 0.01, 0.01, 0.01, 0.01));
    const std::optional<EarlierRun> plain = earlierRunOfText(platform, text, "a", false);
    const std::optional<EarlierRun> corrected = earlierRunOfText(platform, text, "a", true);
    ASSERT_TRUE(plain && corrected);
    EXPECT_TRUE(corrected->curves.autoCorrected);
    EXPECT_NEAR(plain->curves.asBuilt.blackArray[3], 0.01, 1e-12);
    EXPECT_GT(corrected->curves.asBuilt.blackArray[3], corrected->curves.asBuilt.blackArray[2]);
}

TEST_F(EarlierRunTest, FailuresNameTheEarlierFileInTheReason) {
    TextList noHeader = test::densityTextPerInk(17);
    noHeader.erase(noHeader.begin() + 4);  // the column header line
    TextList badRow = test::densityTextPerInk(17);
    badRow.replace(test::lineIndex(badRow, test::dataRow(5, "P5", 0.09, 0.09, 0.09, 0.09)),
                   "5\tP5\t0.09\tx\t0.09\t0.09");
    const struct {
        const char* what;
        std::string path;
        Lines firstLines;
    } cases[] = {
        {"missing", dir.file("gone.den.txt"), {kFileError}},
        {"folder", dir.path().string(), {kFileError}},
        {"no header", densityFile(noHeader, "no-header.den.txt"), {kFileError}},
        {"bad row",
         densityFile(badRow, "bad-row.den.txt"),
         {kFileError, std::string(messages::kDensityCalculationError)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform fresh;
        EXPECT_FALSE(readEarlierRun(fresh, c.path, std::nullopt, false));
        EXPECT_EQ(fresh.errorFirstLines(), c.firstLines);
        const std::string name = std::filesystem::path(c.path).filename().string();
        for (const std::string& reason : fresh.errorReasons) {
            EXPECT_EQ(reason.rfind("comparing with " + name, 0), 0u) << reason;
        }
        EXPECT_EQ(fresh.saveDialogs, 0);
    }
}

TEST_F(EarlierRunTest, ComparesOnTheCurrentBuildsSteps) {
    const std::optional<EarlierRun> current =
        earlierRunOfText(platform, test::densityTextPerInk(17), "now", false);
    const std::optional<EarlierRun> earlier =
        earlierRunOfText(platform, test::densityTextPerInk(33), "then", false);
    ASSERT_TRUE(current && earlier);
    const RunComparison comparison = compareWithEarlier(current->curves, *earlier);
    EXPECT_EQ(comparison.ladder.size(), 17u);
    EXPECT_EQ(comparison.earlierSteps, 33u);
    // Current step 1 is 17-step cyan's first row, 17; the earlier one is row 33.
    EXPECT_NEAR(comparison.inks[0].difference.differences[0],
                test::sampleDensity(17) - test::sampleDensity(33), 1e-12);
}

}  // namespace
}  // namespace quendal
