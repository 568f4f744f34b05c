#include "curves/plain_row.h"

#include <gtest/gtest.h>

#include <string>

#include "curves/density_extraction.h"

namespace quendal {
namespace {

// The mean the word-by-word way makes of four readings: summed in long double, then divided.
double meanOf(double a, double b, double c, double d) {
    long double sum = 0.0L;
    for (const double reading : {a, b, c, d}) {
        sum += reading;
    }
    return static_cast<double>(sum / 4.0L);
}

TEST(PlainRowDensity, ReadsPlainRowsToTheBitOfTheGeneralWay) {
    const struct {
        const char* row;
        double density;
    } cases[] = {
        {"1\tK0\t0.06\t0.07\t0.09\t1.20", meanOf(0.06, 0.07, 0.09, 1.20)},
        {"1\tK0\t0.06\t0.07\t0.09\t1.20\textra\twords é", meanOf(0.06, 0.07, 0.09, 1.20)},
        {"  12 , Cyan3;0.1 -0.2 +3. .4  ", meanOf(0.1, 0.2, 3.0, 0.4)},  // signs separate
        // 2^53, the most digits readable exactly; 19 digits, the most taken
        {"1\tK0\t0\t00012.3400\t9007199254740992\t0.000000000000000001",
         meanOf(0.0, 12.34, 9007199254740992.0, 1e-18)},
        {"9\tY8\t0.0625\t0.1875\t2.5\t0.3125", meanOf(0.0625, 0.1875, 2.5, 0.3125)},
        // what follows the last reading is not looked at
        {"1\tK0\t0.06\t0.07\t0.09\t1.20\t\xFF", meanOf(0.06, 0.07, 0.09, 1.20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        double density = 0.0;
        ASSERT_TRUE(plainRowDensity(c.row, density));
        EXPECT_EQ(density, c.density);  // the same double, not merely a near one
        EXPECT_EQ(rowDensity(c.row), density);
    }
}

TEST(PlainRowDensity, LeavesEveryOtherRowToTheGeneralWay) {
    const char* const rows[] = {
        "",
        "1\tK0\t0.06\t0.07\t0.09",            // a reading missing
        "1\tЖ0\t0.06\t0.07\t0.09\t1.20",      // a name to decode
        "1\tK0\t0.06\u00a00.07\t0.09\t1.20",  // a separator to decode
        "1\tK0\t0.06\t0.07\t0.09\t1.20é",     // a reading running into a letter to decode
        "1\tK0\t1.5E\t0.07\t0.09\t1.20",      // a letter in a reading
        "1\tK0\t1.2.3\t0.07\t0.09\t1.20",     // a second full stop
        "1\tK0\t.\t0.07\t0.09\t1.20",         // no digit
        "1\tK0\t12345678901234567890\t0.07\t0.09\t1.20",  // more digits than 64 bits hold
        "1\tK0\t9007199254740993\t0.07\t0.09\t1.20",      // digits past 2^53
        "1\tK0\t0.06\t0.07\t0.09\t1.20\xFF",              // the byte that marks a copy's end
        "1\tK0\t0.06\t0.07\t0.09\xFF",
    };
    constexpr double kUntouched = -1.0;
    double density = kUntouched;
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(plainRowDensity(row, density));
    }
    EXPECT_FALSE(plainRowDensity(std::string_view(), density));  // no characters at all
    // Longer rows are read the general way only.
    const std::string longRow = "1\tK0\t0.06\t0.07\t0.09\t1.20\t" + std::string(240, 'x');
    EXPECT_FALSE(plainRowDensity(longRow, density));
    EXPECT_EQ(density, kUntouched);  // a refused row writes nothing
    EXPECT_TRUE(rowDensity(longRow).has_value());
}

}  // namespace
}  // namespace quendal
