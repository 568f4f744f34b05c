#include "curves/plain_row.h"

#include <gtest/gtest.h>

#include <string>

#include "curves/density_extraction.h"

namespace quendal {
namespace {

// Rows the plain reader takes: it must give the very double the word-by-word way gives.
const char* const kPlainRows[] = {
    "1\tK0\t0.06\t0.07\t0.09\t1.20",
    "1\tK0\t0.06\t0.07\t0.09\t1.20\textra\twords é",
    "1 K0 0.06 0.07 0.09 1.20",                // blanks where the row has no tab
    "  12   Cyan3  -0.2  +3.  .4  0.1  ",      // runs of blanks, signs, lone full stops
    "1\t K0 \t 0.06\t0.07 \t-0.09\t+1.20 \t",  // blanks around the fields of a tabbed row
    // 2^53, the most digits readable exactly; 19 digits, the most taken
    "1\tK0\t0\t00012.3400\t9007199254740992\t0.000000000000000001",
    "9\tY8\t0.0625\t0.1875\t2.5\t0.3125",
    // ties: the mean is 0.3875, and only extended precision rounds it up to 0.388
    "1\tK\t0.00\t0.07\t0.59\t0.89",
    "1\tK\t0.005\t0.015\t0.025\t0.035",
    // what follows the last reading's field is not looked at
    "1\tK0\t0.06\t0.07\t0.09\t1.20\t\xFF",
};

// Rows the plain reader leaves: the general way decides, and rowDensity must say what it says.
const char* const kGeneralRows[] = {
    "",
    "1\tK0\t0.06\t0.07\t0.09",              // a reading missing
    "1\tЖ0\t0.06\t0.07\t0.09\t1.20",        // a name to decode
    "1\tCyá\t0.06\t0.07\t0.09\t1.20",       // an accented name
    "1\tK0\t0.06\u00a00.07\t0.09\t1.20",    // a separator to decode, inside a field
    "1\tK0\t0.06\t0.07\t0.09\t1.20é",       // a reading running into a letter to decode
    "1\tK0\t1.5E\t0.07\t0.09\t1.20",        // a letter in a reading
    "1\tK0\t1.5E3\t0.07\t0.09\t1.20",       // an exponent
    "1\tK0\t1.5e+3\t0.07\t0.09\t1.20",      // a signed exponent
    "1\tK0\t1.5E-3\t0.07\t0.09\t1.20",      // a negative exponent: two words in one field
    "1\tK0\t1.2.3\t0.07\t0.09\t1.20",       // a second full stop
    "1\tK0\t.\t0.07\t0.09\t1.20",           // no digit
    "1\tK0\t--0.5\t0.07\t0.09\t1.20",       // two signs
    "1\tK0\t0,35\t0.07\t0.09\t1.20",        // a decimal comma
    "1\tCyan 50%\t0.10\t0.20\t0.30\t0.40",  // a name of two words
    "1 K0 1e1 2 3 4",
    "1\tK0\t12345678901234567890\t0.07\t0.09\t1.20",  // more digits than 64 bits hold
    "1\tK0\t9007199254740993\t0.07\t0.09\t1.20",      // digits past 2^53
    "1\tK0\t0.06\t0.07\t0.09\t1.20\xFF",              // the byte that marks a copy's end
    "1\tK0\t0.06\t0.07\t0.09\xFF",
    "1\tK0\t0.06\t0.07\t0.09\t1.20 x",    // two words in the last reading's field
    "1 K0 0.06 0.07 0.09 1.20\tx",        // a tab after blanks: the fields are cut at it
    "1\t\t0.06\t0.07\t0.09\t1.20",        // an empty name
    "1 2\t\t0.06\t0.07\t0.09\t1.20",      // two words and none: the readings stay in place
    "\t1\tK0\t0.06\t0.07\t0.09\t1.20",    // an empty first field
    "1;K0\t0.06\t0.07\t0.09\t1.20\t0.5",  // two words in one field
};

TEST(PlainRowDensity, GivesTheGeneralWaysDoubleForEveryPlainRow) {
    for (const char* row : kPlainRows) {
        SCOPED_TRACE(row);
        double density = 0.0;
        ASSERT_TRUE(plainRowDensity(row, density));
        const auto general = generalRowDensity(row);
        ASSERT_TRUE(general.has_value());
        EXPECT_EQ(density, *general);  // the same double, not merely a near one
        EXPECT_EQ(rowDensity(row), density);
    }
}

TEST(PlainRowDensity, ReadsToTheExactMean) {
    double density = 0.0;
    ASSERT_TRUE(plainRowDensity("9\tY8\t0.0625\t0.1875\t2.5\t0.3125", density));
    EXPECT_EQ(density, 0.765625);  // every reading and the mean are exact doubles
    ASSERT_TRUE(plainRowDensity("1 K 0.5 1.5 -2.25 +0.75", density));
    EXPECT_EQ(density, 1.25);
}

TEST(PlainRowDensity, LeavesEveryOtherRowToTheGeneralWay) {
    constexpr double kUntouched = -1.0;
    double density = kUntouched;
    for (const char* row : kGeneralRows) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(plainRowDensity(row, density));
        EXPECT_EQ(rowDensity(row), generalRowDensity(row));
    }
    EXPECT_FALSE(plainRowDensity(std::string_view(), density));  // no characters at all
    // Longer rows are read the general way only.
    const std::string longRow = "1\tK0\t0.06\t0.07\t0.09\t1.20\t" + std::string(240, 'x');
    EXPECT_FALSE(plainRowDensity(longRow, density));
    EXPECT_EQ(density, kUntouched);  // a refused row writes nothing
    EXPECT_TRUE(rowDensity(longRow).has_value());
    EXPECT_EQ(rowDensity(longRow), generalRowDensity(longRow));
}

}  // namespace
}  // namespace quendal
