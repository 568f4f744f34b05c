#include "curves/auto_correction.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

void expectNear(const DensityList& actual, const DensityList& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "value " << i;
    }
}

bool strictlyRising(const DensityList& a) {
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (!(a[i - 1] < a[i])) {
            return false;
        }
    }
    return true;
}

TEST(CorrectRamp, RepairsRampsThatDoNotRise) {
    const struct {
        const char* what;
        DensityList measured;
        DensityList corrected;
        std::int32_t count;
    } cases[] = {
        {"two equal neighbours", {0.05, 0.20, 0.20, 0.50}, {0.05, 0.125, 0.20, 0.50}, 1},
        {"falling three", {0.5, 0.4, 0.3}, {0.1, 0.25, 0.4}, 2},
        {"a dip", {0.05, 0.40, 0.30, 0.20, 0.80}, {0.05, 0.175, 0.1875, 0.20, 0.80}, 2},
        {"falling last value", {0.05, 0.20, 0.50, 0.40}, {0.05, 0.20, 0.35, 0.50}, 1},
        {"low first value above the second",
         {0.08, 0.05, 0.30, 0.60},
         {0.05, 0.175, 0.30, 0.60},
         1},
        {"high first value above the second", {0.50, 0.40, 0.60, 0.70}, {0.1, 0.40, 0.60, 0.70}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DensityList ramp = c.measured;
        const CorrectionOutcome outcome = correctRamp(ramp);
        EXPECT_EQ(outcome.status, CorrectionStatus::Corrected);
        EXPECT_EQ(outcome.maxErrorCount, c.count);
        expectNear(ramp, c.corrected);
    }
}

TEST(CorrectRamp, LeavesARisingRampAlone) {
    DensityList ramp = {0.05, 0.1, 0.4, 0.41, 1.2};
    const DensityList measured = ramp;
    const CorrectionOutcome outcome = correctRamp(ramp);
    EXPECT_EQ(outcome.status, CorrectionStatus::InOrder);
    EXPECT_EQ(outcome.maxErrorCount, 0);
    EXPECT_EQ(ramp, measured);
}

TEST(CorrectRamp, FlatRampHalvesTowardsTheTop) {
    DensityList ramp(17, 0.5);
    const CorrectionOutcome outcome = correctRamp(ramp);
    EXPECT_EQ(outcome.status, CorrectionStatus::Corrected);
    EXPECT_EQ(outcome.maxErrorCount, 15);  // the two end fixes count less than the pass
    EXPECT_DOUBLE_EQ(ramp[0], 0.1);
    EXPECT_DOUBLE_EQ(ramp[1], 0.3);
    EXPECT_DOUBLE_EQ(ramp[2], 0.4);
    EXPECT_DOUBLE_EQ(ramp[3], 0.45);
    EXPECT_DOUBLE_EQ(ramp[4], 0.475);
    EXPECT_DOUBLE_EQ(ramp[16], 0.5);
    EXPECT_TRUE(strictlyRising(ramp));
}

TEST(CorrectRamp, FlatRampsComeToRestUpTo49Patches) {
    for (const std::size_t n : {33u, 49u}) {
        DensityList ramp(n, 0.5);
        EXPECT_EQ(correctRamp(ramp).status, CorrectionStatus::Corrected) << n;
        EXPECT_TRUE(strictlyRising(ramp)) << n;
    }
}

TEST(CorrectRamp, LeavesARampThatCannotRiseAsMeasured) {
    const struct {
        const char* what;
        DensityList measured;
    } cases[] = {
        {"flat at or below the low-end ceiling", DensityList(17, 0.08)},
        {"first value not below the last two", {0.5, 0.6, 0.2, 0.3}},
        {"halving runs out of precision", DensityList(65, 0.5)},
        {"never comes to rest", {0.1, 0.1, 0.7, 0.4, 0.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DensityList ramp = c.measured;
        EXPECT_EQ(correctRamp(ramp).status, CorrectionStatus::LeftAsMeasured);
        EXPECT_EQ(ramp, c.measured);
    }
}

TEST(CorrectRamp, RepairsAMeasuredBlackRampThatFallsAtItsLastStep) {
    // Row densities of the last 17 steps of a real black ramp; the last step reads lower.
    DensityList ramp = {0.55675, 0.6735, 0.78475, 0.88375, 0.9915,  1.08,  1.1605, 1.2245, 1.3035,
                        1.3375,  1.3845, 1.44425, 1.472,   1.48575, 1.517, 1.573,  1.5705};
    const CorrectionOutcome outcome = correctRamp(ramp);
    EXPECT_EQ(outcome.status, CorrectionStatus::Corrected);
    EXPECT_EQ(outcome.maxErrorCount, 1);
    EXPECT_TRUE(strictlyRising(ramp));
    EXPECT_DOUBLE_EQ(ramp[16], 1.573);
    EXPECT_DOUBLE_EQ(ramp[15], (1.517 + 1.573) / 2);
}

}  // namespace
}  // namespace quendal
