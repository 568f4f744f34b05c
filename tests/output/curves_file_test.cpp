#include "output/curves_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quendal {
namespace {

InkDensities rampsOf(std::size_t perInk) {
    InkDensities inks;
    for (std::size_t p = 0; p < perInk; ++p) {
        inks[Ink::Cyan].push_back(0.1 + 0.01 * static_cast<double>(p));
        inks[Ink::Magenta].push_back(0.2 + 0.01 * static_cast<double>(p));
        inks[Ink::Yellow].push_back(0.3 + 0.01 * static_cast<double>(p));
        inks[Ink::Black].push_back(0.4 + 0.01 * static_cast<double>(p));
    }
    return inks;
}

TEST(BuildCurveSections, FourSectionsCyanFirst) {
    const TextList lines = buildCurveSections(rampsOf(17), 17, ".");
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0], "cyan 17");
    EXPECT_EQ(lines[1], "0.003906 0.100 255");
    EXPECT_EQ(lines[2], "0.066406 0.110 239");
    EXPECT_EQ(lines[17], "1.000000 0.260 0");
    EXPECT_EQ(lines[18], "magenta 17");
    EXPECT_EQ(lines[19], "0.003906 0.200 255");
    EXPECT_EQ(lines[36], "yellow 17");
    EXPECT_EQ(lines[54], "black 17");
    EXPECT_EQ(lines[71], "1.000000 0.560 0");
}

TEST(BuildCurveSections, UsesTheRegionalDecimalSeparator) {
    const TextList lines = buildCurveSections(rampsOf(17), 17, ",");
    EXPECT_EQ(lines[1], "0,003906 0,100 255");
}

TEST(BuildCurveSections, RoundsHalvesAwayFromZero) {
    InkDensities inks = rampsOf(49);
    inks[Ink::Cyan][5] = 0.0625;
    const TextList lines = buildCurveSections(inks, 49, ".");
    EXPECT_EQ(lines[6], "0.101563 0.063 230");  // 26/256 is 0.1015625
}

TEST(BuildCurveSections, StepLinesHoldEveryValueWhateverTheSeparator) {
    // Short pieces are built in one buffer; a long separator, or a density only the long way
    // writes, takes the general way. Both must write the same text.
    const char* const kSeparators[] = {
        ".", ",", "\u066B", "<sep>", "<- 14 bytes ->", "<--------- 30 bytes --------->"};
    InkDensities inks = rampsOf(17);
    inks[Ink::Cyan][1] = -0.0625;
    inks[Ink::Cyan][2] = -0.0004;  // rounds to zero, without a sign
    inks[Ink::Cyan][3] = std::numeric_limits<double>::quiet_NaN();
    inks[Ink::Cyan][4] = 1e21;
    inks[Ink::Cyan][5] = -std::numeric_limits<double>::infinity();
    inks[Ink::Cyan][6] = 123456789012345.5;  // digits beyond 64 bits
    // The lines with "|" where the separator goes.
    const char* const kLines[] = {
        "0|003906 0|100 255",
        "0|066406 -0|063 239",
        "0|128906 0|000 223",
        "0|191406 NAN 207",
        "0|253906 1000000000000000000000|000 191",
        "0|316406 -INF 175",
        "0|378906 123456789012345|500 159",
        "0|441406 0|170 143",
    };
    for (const std::string separator : kSeparators) {
        SCOPED_TRACE(separator);
        const TextList lines = buildCurveSections(inks, 17, separator);
        for (std::size_t p = 0; p < std::size(kLines); ++p) {
            std::string expected = kLines[p];
            for (std::size_t at = expected.find('|'); at != std::string::npos;
                 at = expected.find('|', at + separator.size())) {
                expected.replace(at, 1, separator);
            }
            EXPECT_EQ(lines[1 + p], expected) << p;
        }
    }
}

TEST(BuildCurveSections, FailsLoudlyOnAShortList) {
    InkDensities inks = rampsOf(17);
    inks[Ink::Yellow].pop_back();
    EXPECT_THROW(buildCurveSections(inks, 17, "."), std::out_of_range);
}

}  // namespace
}  // namespace quendal
