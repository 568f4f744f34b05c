#include "output/run_comparison.h"

#include <gtest/gtest.h>

#include "text/number_text.h"

namespace quendal {
namespace {

RealFormatter formatterWith(std::string separator) {
    return [separator](std::string_view pattern, double value) {
        return formatReal(pattern, value, separator);
    };
}

// Three steps (255, 127, 0) against an earlier five (255, 191, 127, 63, 0): the current
// fractions 1/256, 129/256 and 1 are earlier steps 1, 3 and 5, read there exactly.
InkDensities current() {
    InkDensities inks;
    inks[Ink::Cyan] = {0.1, 0.6, 1.2};
    inks[Ink::Magenta] = {0.1, 0.5, 1.0};
    inks[Ink::Yellow] = {0.05, 0.3, 0.6};
    inks[Ink::Black] = {0.2, 0.9, 1.6};
    return inks;
}

InkDensities earlierFive() {
    InkDensities inks;
    inks[Ink::Cyan] = {0.1, 0.3, 0.58, 0.9, 1.25};
    inks[Ink::Magenta] = {0.12, 0.3, 0.5, 0.8, 0.97};
    inks[Ink::Yellow] = {0.05, 0.2, 0.3, 0.45, 0.6};
    inks[Ink::Black] = {0.1, 0.5, 0.95, 1.2, 1.55};
    return inks;
}

RunComparison threeAgainstFive() {
    return compareRuns(buildLadder(3), current(), buildLadder(5), earlierFive()).value();
}

TEST(RunComparison, ATableOfEveryStepUnderEachInksLargestAndMeanDifference) {
    // cyan 0.1-0.1, 0.6-0.58, 1.2-1.25; magenta 0.1-0.12, 0.5-0.5, 1.0-0.97; yellow unchanged;
    // black 0.2-0.1, 0.9-0.95, 1.6-1.55. Means: 0.07/3, 0.05/3, 0, 0.2/3.
    EXPECT_EQ(comparisonLines(threeAgainstFive(), "old.den.txt", formatterWith(".")),
              (TextList{
                  "Compared with old.den.txt: current minus earlier density, 3 steps each (the "
                  "earlier 5 steps resampled to these)",
                  "Largest and mean absolute difference per ink:",
                  "ink      largest  at step   mean",
                  "cyan       0.050        3  0.023",
                  "magenta    0.030        3  0.017",
                  "yellow     0.000        1  0.000",
                  "black      0.100        1  0.067",
                  "Difference at every step (step 1 is the lowest coverage):",
                  "step  coverage    cyan  magenta  yellow   black",
                  "1     0.003906   0.000   -0.020   0.000   0.100",
                  "2     0.503906   0.020    0.000   0.000  -0.050",
                  "3     1.000000  -0.050    0.030   0.000   0.050",
              }));
}

TEST(RunComparison, NumbersTakeTheRegionalSeparatorAndSameCountsSayNothingOfResampling) {
    const InkDensities five = earlierFive();
    const TextList lines =
        comparisonLines(compareRuns(buildLadder(5), five, buildLadder(5), five).value(),
                        "same.den.txt", formatterWith(","));
    EXPECT_EQ(lines.front(),
              "Compared with same.den.txt: current minus earlier density, 5 steps each");
    EXPECT_EQ(lines.at(9), "1     0,003906  0,000    0,000   0,000  0,000");
}

TEST(RunComparison, ToleranceFlagsOnlyADifferenceBeyondIt) {
    const RunComparison comparison = threeAgainstFive();  // largest: black's 0.1
    const struct {
        double tolerance;
        bool exceeded;
    } cases[] = {{0.0, true}, {0.099, true}, {0.1, false}, {0.2, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(exceedsTolerance(comparison, c.tolerance), c.exceeded) << c.tolerance;
    }
}

TEST(RunComparison, BinaryNoiseInADifferenceDoesNotExceedTheToleranceItMeets) {
    InkDensities now = current();
    InkDensities before = current();
    now[Ink::Cyan][1] = 0.52;
    before[Ink::Cyan][1] = 0.51;  // 0.52 - 0.51 is 0.010000000000000009 in doubles
    const RunComparison comparison =
        compareRuns(buildLadder(3), now, buildLadder(3), before).value();
    ASSERT_GT(comparison.inks[0].difference.largest, 0.01);
    EXPECT_FALSE(exceedsTolerance(comparison, 0.01));
    EXPECT_TRUE(exceedsTolerance(comparison, 0.0099));
}

TEST(RunComparison, RefusesALadderThatDoesNotFitItsRamps) {
    const Result<RunComparison> comparison =
        compareRuns(buildLadder(4), current(), buildLadder(5), earlierFive());
    ASSERT_FALSE(comparison);
    EXPECT_EQ(comparison.problem().reason(), "a ramp needs one coverage level per density");
}

}  // namespace
}  // namespace quendal
