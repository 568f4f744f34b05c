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

// Read back, as written and as a lab keeps it.
TEST(ReadCurveSections, ReadsBackWhatWasWrittenOnTheExactSteps) {
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const TextList written = buildCurveSections(rampsOf(33), 33, separator);
        const Result<CurveSections> read = readCurveSections(written, separator);
        ASSERT_TRUE(read);
        EXPECT_TRUE(looksLikeCurveSections(written));
        const std::vector<LadderStep> exact = buildLadder(33);
        ASSERT_EQ(read->ladder.size(), exact.size());
        for (std::size_t p = 0; p < exact.size(); ++p) {
            EXPECT_EQ(read->ladder[p].hexSets, exact[p].hexSets);
            EXPECT_EQ(read->ladder[p].hexPercent, exact[p].hexPercent);
        }
        for (const Ink ink : kCurvesFileInks) {
            ASSERT_EQ(read->densities[ink].size(), 33u);
            for (std::size_t p = 0; p < 33; ++p) {
                EXPECT_NEAR(read->densities[ink][p], rampsOf(33)[ink][p], 0.0005);
            }
        }
    }
}

TEST(ReadCurveSections, TakesSectionsInAnyOrderAFullStopAndBlankLines) {
    TextList lines = buildCurveSections(rampsOf(17), 17, ".");
    // Black's section first, as some RIPs keep their files, and an empty line at the end.
    TextList reordered(lines.end() - 18, lines.end());
    for (auto line = lines.begin(); line != lines.end() - 18; ++line) {
        reordered.push_back(*line);
    }
    reordered.push_back("");
    const Result<CurveSections> read = readCurveSections(reordered, ",");
    ASSERT_TRUE(read);
    EXPECT_NEAR(read->densities[Ink::Black].front(), 0.4, 1e-12);
    EXPECT_NEAR(read->densities[Ink::Cyan].back(), 0.26, 1e-12);
}

TEST(ReadCurveSections, RefusalsNameTheLineAndWhatIsWrong) {
    const TextList good = buildCurveSections(rampsOf(17), 17, ".");
    const auto changed = [&good](std::size_t index, std::string_view line) {
        TextList lines = good;
        lines.replace(index, line);
        return lines;
    };
    const auto cut = [&good](std::size_t count) {
        return TextList(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(count));
    };
    const struct {
        const char* what;
        TextList lines;
        std::size_t line;
        std::string reason;
    } cases[] = {
        {"no black section", cut(54), 54, "no black section"},
        {"a section cut short", cut(60), 60, "the black section ends after 5 of its 17 steps"},
        {"a step of two numbers", changed(3, "0.128906 0.120"), 4,
         "\"0.128906 0.120\" is no step (a coverage fraction, a density and a device value)"},
        {"a density that is no number", changed(3, "0.128906 x 223"), 4,
         "\"0.128906 x 223\" is no step (a coverage fraction, a density and a device value)"},
        {"a second cyan section", changed(18, "cyan 17"), 19, "a second cyan section"},
        {"sections of other lengths", changed(18, "magenta 33"), 19,
         "33 steps where the first section has 17"},
        {"fractions that fall", changed(3, "0.003906 0.120 223"), 4,
         "the coverage fraction 0.003906 does not rise from the step before to at most 1"},
        {"another section's steps elsewhere", changed(21, "0.128906 0.220 222"), 22,
         "step 3 lies elsewhere than in the first section"},
        {"not a curves file", changed(0, "CGATS.17"), 1,
         "\"CGATS.17\" is no section header (an ink and its steps)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<CurveSections> read = readCurveSections(c.lines, ".");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.problem().first().message, messages::kCalibrationFileReadError);
        EXPECT_EQ(read.problem().first().where.line, c.line);
        EXPECT_EQ(read.problem().first().where.what, c.reason);
        EXPECT_EQ(read.problem().buildButton, BuildButton::Keep);
    }
}

TEST(LooksLikeCurveSections, ByItsFirstLineThatIsNotEmpty) {
    EXPECT_TRUE(looksLikeCurveSections(TextList{"", "Black 241", "x"}));
    EXPECT_FALSE(looksLikeCurveSections(TextList{"CGATS.17", "cyan 17"}));
    EXPECT_FALSE(looksLikeCurveSections(TextList{"cyan seventeen"}));
    EXPECT_FALSE(looksLikeCurveSections(TextList{}));
}

}  // namespace
}  // namespace quendal
