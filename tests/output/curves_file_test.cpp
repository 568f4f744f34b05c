#include "output/curves_file.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

InkDensities rampsOf(std::size_t perInk) {
    InkDensities inks;
    for (std::size_t p = 0; p < perInk; ++p) {
        inks.cyanArray.push_back(0.1 + 0.01 * static_cast<double>(p));
        inks.magentaArray.push_back(0.2 + 0.01 * static_cast<double>(p));
        inks.yellowArray.push_back(0.3 + 0.01 * static_cast<double>(p));
        inks.blackArray.push_back(0.4 + 0.01 * static_cast<double>(p));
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
    inks.cyanArray[5] = 0.0625;
    const TextList lines = buildCurveSections(inks, 49, ".");
    EXPECT_EQ(lines[6], "0.101563 0.063 230");  // 26/256 is 0.1015625
}

TEST(BuildCurveSections, FailsLoudlyOnAShortList) {
    InkDensities inks = rampsOf(17);
    inks.yellowArray.pop_back();
    EXPECT_THROW(buildCurveSections(inks, 17, "."), std::out_of_range);
}

}  // namespace
}  // namespace quendal
