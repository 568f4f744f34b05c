#include "curves/density_extraction.h"

#include <gtest/gtest.h>

#include "support/density_text.h"
#include "text/number_text.h"

namespace quendal {
namespace {

TEST(RowDensity, AveragesTheFourReadings) {
    const struct {
        const char* row;
        double density;
    } cases[] = {
        {"1\tK0\t0.06\t0.07\t0.09\t1.20", 0.355},
        {"1\tK0\t0.06\t0.07\t0.09\t1.20\textra\twords", 0.355},
        {"1\tK0\t-0.01\t0.01\t0.01\t0.01", 0.01},  // the minus sign separates words
        // A name with a blank shifts the readings: 50 is read as D_RED.
        {"7\tCyan 50%\t0.10\t0.20\t0.30\t0.40", (50 + 0.10 + 0.20 + 0.30) / 4},
        // "1.5E-3" splits into 1.5E (read as 1.5) and 3, shifting the rest.
        {"1\tK0\t1.5E-3\t0.20\t0.30\t0.40", (1.5 + 3 + 0.20 + 0.30) / 4},
        {"1 K0 1e1 2 3 4", (10.0 + 2 + 3 + 4) / 4},
    };
    for (const auto& c : cases) {
        const auto density = rowDensity(c.row);
        ASSERT_TRUE(density.has_value()) << c.row;
        EXPECT_NEAR(*density, c.density, 1e-12) << c.row;
    }
}

TEST(RowDensity, RejectsRowsWithoutFourReadings) {
    const std::string valid = "1\tK0\t0.06\t0.07\t0.09\t1.20";
    ASSERT_TRUE(rowDensity(valid).has_value());
    for (const std::string& row : {
             std::string("1\tK0\t0.06\t0.07\t0.09"),  // a reading missing
             std::string("1\tK0\t0.06\tabc\t0.09\t1.20"),
             std::string("1\tK0\t0.06\t0.07\t0.09\t1.2.0"),
             std::string("1\tK0\t0.06\t0.07\t0.09\t1e999"),
             std::string(""),
             std::string("SAMPLE_ID\tSAMPLE_NAME\tD_RED"),
         }) {
        EXPECT_FALSE(rowDensity(row).has_value()) << row;
    }
}

TEST(RowDensity, ReadsOnlyTheFirst4096Characters) {
    const std::string readings = "\t0.10\t0.20\t0.30\t0.40";
    const std::string longName(kMaxRowCharacters - 2 - readings.size(), 'N');
    const std::string fits = "1\t" + longName + readings;
    ASSERT_EQ(fits.size(), kMaxRowCharacters);
    EXPECT_TRUE(rowDensity(fits).has_value());
    // Five more characters push the whole D_VIS reading past the cut.
    EXPECT_FALSE(rowDensity("1\t" + longName + "NNNNN" + readings).has_value());
}

TEST(RowDensity, SumsAndDividesInExtendedPrecision) {
    // The exact mean is 0.3875; summed in double it lands just below the tie (0.387), in
    // extended precision just above it, which is the mean's own rounding.
    const auto density = rowDensity("1\tK\t0.00\t0.07\t0.59\t0.89");
    ASSERT_TRUE(density.has_value());
    EXPECT_EQ(formatReal("0.000", *density, "."), "0.388");
}

TEST(ExtractInkDensities, SortsRowsIntoInkBlocksBlackFirst) {
    DensityList cyan, magenta, yellow, black;
    ASSERT_TRUE(extractInkDensities(test::densityText(68), 68, cyan, magenta, yellow, black));
    ASSERT_EQ(black.size(), 17u);
    ASSERT_EQ(cyan.size(), 17u);
    ASSERT_EQ(magenta.size(), 17u);
    ASSERT_EQ(yellow.size(), 17u);
    for (int p = 0; p < 17; ++p) {
        EXPECT_NEAR(black[p], test::sampleDensity(p), 1e-12);
        EXPECT_NEAR(cyan[p], test::sampleDensity(17 + p), 1e-12);
        EXPECT_NEAR(magenta[p], test::sampleDensity(34 + p), 1e-12);
        EXPECT_NEAR(yellow[p], test::sampleDensity(51 + p), 1e-12);
    }
}

TEST(ExtractInkDensities, NeverReadsRowsBeyondThePatchCount) {
    TextList text = test::densityText(70);
    text.replace(test::lineIndex(text, "END_DATA") - 1, "junk that is not a row");
    DensityList cyan, magenta, yellow, black;
    EXPECT_TRUE(extractInkDensities(text, 68, cyan, magenta, yellow, black));
    EXPECT_EQ(yellow.size(), 17u);
}

TEST(ExtractInkDensities, StopsAtTheFirstBadRowKeepingEarlierValues) {
    TextList text = test::densityText(68);
    const std::size_t firstRow = test::lineIndex(text, "BEGIN_DATA") + 1;
    text.replace(firstRow + 51 + 3, "55\tY3\t0.1\t0.2\t0.3");  // fourth yellow row lacks a reading
    DensityList cyan, magenta, yellow, black;
    EXPECT_FALSE(extractInkDensities(text, 68, cyan, magenta, yellow, black));
    EXPECT_EQ(black.size(), 17u);
    EXPECT_EQ(cyan.size(), 17u);
    EXPECT_EQ(magenta.size(), 17u);
    EXPECT_EQ(yellow.size(), 3u);
}

TEST(ExtractInkDensities, FailsWithoutTouchingTheListsWhenThereAreNoPatches) {
    DensityList cyan{1.0}, magenta, yellow, black;
    EXPECT_FALSE(extractInkDensities(test::densityText(68), 0, cyan, magenta, yellow, black));
    EXPECT_EQ(cyan, DensityList{1.0});
    EXPECT_TRUE(black.empty());
}

TEST(ExtractInkDensities, FailsWhenTheTextEndsBeforeThePatchCount) {
    TextList text = test::densityText(68);
    text.resize(test::lineIndex(text, "BEGIN_DATA") + 10);
    DensityList cyan, magenta, yellow, black;
    EXPECT_FALSE(extractInkDensities(text, 68, cyan, magenta, yellow, black));
    EXPECT_EQ(black.size(), 9u);
}

}  // namespace
}  // namespace quendal
