#include "curves/density_extraction.h"

#include <gtest/gtest.h>

#include "curves/row_fields.h"
#include "support/density_text.h"
#include "text/number_text.h"

namespace quendal {
namespace {

// A row's density, or nothing when it is refused.
std::optional<double> rowDensity(std::string_view row) {
    const Result<double> density = readRowDensity(row, 1);
    return density ? std::optional(*density) : std::nullopt;
}

// Why a row is refused, found at line `lineNumber`.
ContentProblem rowProblem(std::string_view row, std::size_t lineNumber) {
    const Result<double> density = readRowDensity(row, lineNumber);
    EXPECT_FALSE(density) << row;
    return density ? ContentProblem{} : density.problem().first().where;
}

TEST(RowDensity, AveragesTheFourReadings) {
    const struct {
        const char* row;
        double density;
    } cases[] = {
        {"1\tK0\t0.06\t0.07\t0.09\t1.20", 0.355},
        {"1\tK0\t0.06\t0.07\t0.09\t1.20\textra\twords", 0.355},
        {"1\tK0\t-0.01\t0.01\t0.01\t0.01", 0.01},  // the minus sign separates words
        {"1\tK0\t+0.01\t0.01\t0.01\t0.01", 0.01},
        {"1 K0 1e1 2 3 4", (10.0 + 2 + 3 + 4) / 4},  // fields at blanks in a row without tabs
        {"1\tK0\t1.5E3\t0\t0\t0", 375.0},
        {"1\tK0 \t 0.10 \t0.20\t0.30\t0.40 ", 0.25},  // blanks around fields
        {"1\tDunkelgrün\t0.10\t0.20\t0.30\t0.40", 0.25},
        {"1 2\t\t0.10\t0.20\t0.30\t0.40", 0.25},  // the readings still stand in their columns
    };
    for (const auto& c : cases) {
        const auto density = rowDensity(c.row);
        ASSERT_TRUE(density.has_value()) << c.row;
        EXPECT_NEAR(*density, c.density, 1e-12) << c.row;
    }
}

TEST(RowDensity, RefusesRowsWhoseReadingsDoNotStandInTheirColumnsAndSaysWhy) {
    const std::string valid = "1\tK0\t0.06\t0.07\t0.09\t1.20";
    ASSERT_TRUE(rowDensity(valid).has_value());
    const struct {
        std::string row;
        std::string_view column;
        std::string what;
    } cases[] = {
        {"1\tK0\t0.06\t0,35\t0.09\t1.20", "D_GREEN", "\"0,35\" uses a comma as decimal separator"},
        {"1 K0 0.06 0.07 -0,5 1.20", "D_BLUE", "\"-0,5\" uses a comma as decimal separator"},
        {"40\tCyan 50%\t0.10\t0.20\t0.30\t0.40",
         {},
         "the sample name \"Cyan 50%\" splits into two words, so the readings do not stand in "
         "their columns"},
        {"40 Cyan 50% 0.10 0.20 0.30 0.40", "D_RED", "\"50%\" is not a plain number"},
        {"A 1\tK0\t0.10\t0.20\t0.30\t0.40",
         {},
         "the sample ID \"A 1\" splits into two words, so the readings do not stand in their "
         "columns"},
        {"1\t\t0.10\t0.20\t0.30\t0.40",
         {},
         "the sample name is empty, so the readings do not stand in their columns"},
        {"1\t%\t0.10\t0.20\t0.30\t0.40",
         {},
         "the sample name \"%\" holds no letter or digit, so the readings do not stand in their "
         "columns"},
        {"9\tK0\t1.5E-3\t0.20\t0.30\t0.40", "D_RED", "\"1.5E-3\" is not a plain number"},
        {"9\tK0\t0.1\t0.20\t0.30\t1.5e+3", "D_VIS", "\"1.5e+3\" is not a plain number"},
        {"9\tK0\t--0.1\t0.20\t0.30\t0.40", "D_RED", "\"--0.1\" is not a plain number"},
        {"9\tK0\t0.1\t\t0.30\t0.40", "D_GREEN", "the reading is missing"},
        {"9\tK0\t0.1\t0.2\t0.30", "D_VIS", "the row ends before this column"},
        {"9\tK0\t0.1\tabc\t0.3\t0.4", "D_GREEN", "\"abc\" is not a number"},
        {"9\tK0\t0.1\t0.2\t1.2.0\t0.4", "D_BLUE", "\"1.2.0\" is not a number"},
        {"9\tK0\t0.1\t0.2\t0.3\t1e999", "D_VIS", "\"1e999\" is not a number"},
        {"9\tK0\t0.1\t0.2\t0.3\t٣٤", "D_VIS", "\"٣٤\" is not a number"},
        {"", {}, "the row is empty"},
        {"   ", {}, "the row is empty"},
        {"SAMPLE_ID\tSAMPLE_NAME\tD_RED",
         {},
         "the sample ID \"SAMPLE_ID\" splits into two words, so the readings do not stand in "
         "their columns"},
        {"9\tK0\t0.1\t0.2\t0.3\t0.4 5", "D_VIS", "\"0.4 5\" is not a plain number"},
        {"1\tK0\t0.06\t0.07\t0.09\t1.20\xFF", "D_VIS", "\"1.20\xFF\" is not a plain number"},
        {"1 K0 0.06 0.07 0.09 1.20\tx",
         {},
         "the sample ID \"1 K0 0.06 0.07 0.09 1.20\" splits into more than two words, so the "
         "readings do not stand in their columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const ContentProblem problem = rowProblem(c.row, 23);
        EXPECT_EQ(problem.line, 23u);
        EXPECT_EQ(problem.column, c.column);
        EXPECT_EQ(problem.what, c.what);
    }
}

TEST(RowDensity, ReadsOnlyTheFirst4096Characters) {
    const std::string readings = "\t0.10\t0.20\t0.30\t0.40";
    const std::string longName(kMaxRowCharacters - 2 - readings.size(), 'N');
    const std::string fits = "1\t" + longName + readings;
    ASSERT_EQ(fits.size(), kMaxRowCharacters);
    EXPECT_TRUE(rowDensity(fits).has_value());
    // Five more characters push the whole D_VIS reading past the cut.
    const std::string cut = "1\t" + longName + "NNNNN" + readings;
    const ContentProblem problem = rowProblem(cut, 9);
    EXPECT_EQ(problem.column, "D_VIS");
    EXPECT_EQ(problem.what, "the row is cut after 4096 characters, before this column");
}

TEST(RowDensity, SumsAndDividesInExtendedPrecision) {
    // The exact mean is 0.3875; summed in double it lands just below the tie (0.387), in
    // extended precision just above it, which is the mean's own rounding.
    const auto density = rowDensity("1\tK\t0.00\t0.07\t0.59\t0.89");
    ASSERT_TRUE(density.has_value());
    EXPECT_EQ(formatReal("0.000", *density, "."), "0.388");
}

// Decimal commas are read as separators only where every decimal reading writes one: a single
// full stop among them, or commas outside the readings, leave the file read with full stops.
TEST(ReadingDecimals, AreCommasOnlyWhereNoReadingWritesAFullStop) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        ReadingDecimals decimals;
    };
    const Case cases[] = {
        {"commas, tabs",
         {"1\tK0\t0,07\t0,07\t0,06\t0,07", "2\tK6\t1\t0,33\t0,31\t2"},
         ReadingDecimals::Comma},
        {"commas, blanks", {"1 K0 0,07 0,07 -0,06 0,07"}, ReadingDecimals::Comma},
        {"one full stop among commas",
         {"1\tK0\t0,07\t0,07\t0,06\t0,07", "2\tK6\t0.32\t0,33\t0,31\t0,32"},
         ReadingDecimals::FullStop},
        {"full stops", {"1\tK0\t0.07\t0.07\t0.06\t0.07"}, ReadingDecimals::FullStop},
        {"whole numbers", {"1\tK0\t0\t1\t2\t3"}, ReadingDecimals::FullStop},
        {"a comma in the name only", {"1\tK,0\t0\t1\t2\t3"}, ReadingDecimals::FullStop},
    };
    for (const Case& c : cases) {
        TextList text{"BEGIN_DATA"};
        text.insert(text.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(readingDecimalsOf(text, 0, static_cast<std::int32_t>(c.rows.size())), c.decimals)
            << c.what;
    }
}

}  // namespace
}  // namespace quendal
