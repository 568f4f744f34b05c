#include "curves/ramp_comparison.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quendal {
namespace {

using Levels = std::vector<double>;

TEST(RampComparison, SameLevelsCompareStepByStep) {
    const Levels levels{0.1, 0.2, 0.3, 0.4};
    const RampDifference d =
        *compareRamp(levels, {0.10, 0.30, 0.50, 0.70}, levels, {0.12, 0.25, 0.50, 0.90});
    ASSERT_EQ(d.differences.size(), 4u);
    EXPECT_NEAR(d.differences[0], -0.02, 1e-12);
    EXPECT_NEAR(d.differences[1], 0.05, 1e-12);
    EXPECT_EQ(d.differences[2], 0.0);
    EXPECT_NEAR(d.differences[3], -0.2, 1e-12);
    EXPECT_NEAR(d.largest, 0.2, 1e-12);  // absolute: the step fell
    EXPECT_EQ(d.largestStep, 4);
    EXPECT_NEAR(d.mean, (0.02 + 0.05 + 0.0 + 0.2) / 4, 1e-12);
}

TEST(RampComparison, TheFirstOfEqualDifferencesIsTheLargest) {
    const Levels levels{0.25, 0.5, 0.75, 1.0};
    const RampDifference d =
        *compareRamp(levels, {0.5, 0.25, 1.0, 1.0}, levels, {0.25, 0.5, 1.0, 1.0});
    EXPECT_EQ(d.largest, 0.25);
    EXPECT_EQ(d.largestStep, 1);
    EXPECT_EQ(d.mean, 0.125);
}

TEST(RampComparison, AnEarlierRampOfOtherLevelsIsReadOffItsCurve) {
    // Earlier: 1 + 2x at five levels; through collinear points the monotone curve is that line,
    // so at 0.1 and 0.6 it reads 1.2 and 2.2.
    const RampDifference d =
        *compareRamp(Levels{0.0, 0.1, 0.6, 1.0}, {1.0, 1.3, 2.0, 3.5},
                     Levels{0.0, 0.25, 0.5, 0.75, 1.0}, {1.0, 1.5, 2.0, 2.5, 3.0});
    ASSERT_EQ(d.differences.size(), 4u);
    EXPECT_NEAR(d.differences[0], 0.0, 1e-12);
    EXPECT_NEAR(d.differences[1], 0.1, 1e-12);
    EXPECT_NEAR(d.differences[2], -0.2, 1e-12);
    EXPECT_NEAR(d.differences[3], 0.5, 1e-12);
    EXPECT_NEAR(d.largest, 0.5, 1e-12);
    EXPECT_EQ(d.largestStep, 4);
    EXPECT_NEAR(d.mean, 0.2, 1e-12);
}

TEST(RampComparison, AtTheEarlierLevelsTheEarlierReadingsAreKept) {
    // The current levels are every other earlier one: a bent earlier ramp is read exactly there.
    const RampDifference d =
        *compareRamp(Levels{0.0, 0.5, 1.0}, {0.2, 0.8, 1.75}, Levels{0.0, 0.25, 0.5, 0.75, 1.0},
                     {0.1, 0.9, 1.0, 1.7, 1.75});
    ASSERT_EQ(d.differences.size(), 3u);
    EXPECT_NEAR(d.differences[0], 0.1, 1e-12);
    EXPECT_NEAR(d.differences[1], -0.2, 1e-12);
    EXPECT_NEAR(d.differences[2], 0.0, 1e-12);
    EXPECT_EQ(d.largestStep, 2);
}

TEST(RampComparison, RefusesRampsItCannotLineUp) {
    const Levels four{0.0, 0.25, 0.5, 1.0};
    const DensityList ramp{0.1, 0.2, 0.3, 0.4};
    const struct {
        const char* what;
        Levels levels;
        DensityList current;
        Levels earlierLevels;
        DensityList earlier;
    } cases[] = {
        {"a current level too few", {0.0, 0.25, 0.5}, ramp, four, ramp},
        {"an earlier level too few", four, ramp, {0.0, 0.5, 1.0}, ramp},
        {"a current level beyond the earlier ones", {0.0, 0.25, 0.5, 1.5}, ramp, four, ramp},
        {"too few earlier steps to resample", four, ramp, {0.0, 0.5, 1.0}, {0.1, 0.2, 0.3}},
    };
    for (const auto& c : cases) {
        const Result<RampDifference> d =
            compareRamp(c.levels, c.current, c.earlierLevels, c.earlier);
        ASSERT_FALSE(d) << c.what;
        EXPECT_FALSE(d.problem().reason().empty()) << c.what;
    }
}

}  // namespace
}  // namespace quendal
