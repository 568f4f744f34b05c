#include "curves/ramp_smoothing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quendal {
namespace {

void expectRamp(const DensityList& actual, const DensityList& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "step " << i + 1;
    }
}

TEST(SmoothRamp, WeighsNeighboursAndPoolsWhatStillFalls) {
    const struct {
        const char* what;
        DensityList ramp;
        DensityList smoothed;
    } cases[] = {
        {"a rising ramp is only weighed", {0.1, 0.3, 0.2, 0.5, 0.9}, {0.1, 0.225, 0.3, 0.525, 0.9}},
        // Weighed: 0.375, 0.325, 0.45; the first two fall and are pooled.
        {"a falling pair is pooled into its mean",
         {0.1, 0.6, 0.2, 0.3, 1.0},
         {0.1, 0.35, 0.35, 0.45, 1.0}},
        // Weighed: 0.8, 0.6; pooled 0.7, which stays between the ends.
        {"pooled values stay between the ends", {0.0, 1.6, 0.0, 0.8}, {0.0, 0.7, 0.7, 0.8}},
        // Weighed: 0.05 lies below the first reading, 0.3 above the last.
        {"kept within the ends' range", {0.1, 0.0, 0.2, 0.3}, {0.1, 0.1, 0.175, 0.3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DensityList ramp = c.ramp;
        EXPECT_EQ(smoothRamp(ramp), SmoothingStatus::Smoothed);
        expectRamp(ramp, c.smoothed);
    }
}

TEST(SmoothRamp, ANoisyMeasuredRampNeverFallsAndKeepsItsEnds) {
    // A 17-step inkjet cyan as a strip reader gave it, with the noise of a dusty patch.
    DensityList ramp = {0.071, 0.118, 0.170, 0.236, 0.298, 0.382, 0.352, 0.528, 0.612,
                        0.701, 0.787, 0.866, 0.951, 1.031, 1.098, 1.092, 1.152};
    const DensityList measured = ramp;
    ASSERT_EQ(smoothRamp(ramp), SmoothingStatus::Smoothed);
    EXPECT_EQ(ramp.front(), measured.front());
    EXPECT_EQ(ramp.back(), measured.back());
    EXPECT_TRUE(std::is_sorted(ramp.begin(), ramp.end()));
    // The dip at step 7 is lifted towards its neighbours; every other step stays within the
    // noise of its reading.
    EXPECT_GT(ramp[6], measured[6] + 0.03);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        if (i != 6) {
            EXPECT_LT(std::abs(ramp[i] - measured[i]), 0.03) << "step " << i + 1;
        }
    }
}

TEST(SmoothRamp, LeavesWhatCannotRiseAsMeasured) {
    for (DensityList ramp : {DensityList{0.5, 0.6, 0.4}, DensityList{0.5, 0.5, 0.5, 0.5},
                             DensityList{0.1, 0.9}, DensityList{}}) {
        const DensityList measured = ramp;
        EXPECT_EQ(smoothRamp(ramp), SmoothingStatus::LeftAsMeasured);
        EXPECT_EQ(ramp, measured);
    }
}

}  // namespace
}  // namespace quendal
