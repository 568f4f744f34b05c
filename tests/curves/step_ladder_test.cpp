#include "curves/step_ladder.h"

#include <gtest/gtest.h>

#include "input/patch_count.h"

namespace quendal {
namespace {

std::vector<std::int32_t> deviceValues(const std::vector<LadderStep>& ladder) {
    std::vector<std::int32_t> values;
    for (const auto& step : ladder) {
        values.push_back(step.hexSets);
    }
    return values;
}

TEST(StepWidth, FollowsTheRoundedDivisionExceptWhereStepsWouldGoNegative) {
    const std::pair<std::int32_t, std::int32_t> widths[] = {
        {17, 16}, {33, 8},  {49, 5},  {65, 4},  {81, 3},  {97, 2},  {113, 2}, {129, 2},
        {145, 1}, {161, 1}, {177, 1}, {193, 1}, {209, 1}, {225, 1}, {241, 1},
    };
    for (const auto& [iSets, width] : widths) {
        EXPECT_EQ(stepWidth(iSets), width) << iSets << " per ink";
    }
}

TEST(BuildLadder, SeventeenStepsFallBySixteen) {
    const std::vector<std::int32_t> expected = {255, 239, 223, 207, 191, 175, 159, 143, 127,
                                                111, 95,  79,  63,  47,  31,  15,  0};
    EXPECT_EQ(deviceValues(buildLadder(17)), expected);
}

TEST(BuildLadder, FortyNineStepsEndAtTwentyThenZero) {
    const auto ladder = buildLadder(49);
    EXPECT_EQ(ladder[5].hexSets, 230);
    EXPECT_FLOAT_EQ(ladder[5].hexPercent, 26.0f / 256.0f);
    EXPECT_EQ(ladder[47].hexSets, 20);
    EXPECT_EQ(ladder[48].hexSets, 0);
}

TEST(BuildLadder, EveryRampSizeStaysOnTheDeviceScale) {
    for (const std::int32_t iSets : kPatchesPerInkCandidates) {
        SCOPED_TRACE(iSets);
        const auto ladder = buildLadder(iSets);
        ASSERT_EQ(ladder.size(), static_cast<std::size_t>(iSets));
        EXPECT_EQ(ladder.front().hexSets, 255);
        EXPECT_FLOAT_EQ(ladder.front().hexPercent, 1.0f / 256.0f);
        EXPECT_EQ(ladder.back().hexSets, 0);
        EXPECT_FLOAT_EQ(ladder.back().hexPercent, 1.0f);
        for (std::size_t p = 1; p < ladder.size(); ++p) {
            EXPECT_LT(ladder[p].hexSets, ladder[p - 1].hexSets) << "step " << p;
            EXPECT_GE(ladder[p].hexSets, 0) << "step " << p;
            EXPECT_LE(ladder[p].hexPercent, 1.0f) << "step " << p;
            EXPECT_FLOAT_EQ(ladder[p].hexPercent,
                            (256.0f - static_cast<float>(ladder[p].hexSets)) / 256.0f);
        }
    }
}

TEST(BuildLadder, LastStepsOfTheLargestRamp) {
    const auto ladder = buildLadder(241);
    EXPECT_EQ(ladder[238].hexSets, 17);
    EXPECT_EQ(ladder[239].hexSets, 16);
    EXPECT_EQ(ladder[240].hexSets, 0);
}

}  // namespace
}  // namespace quendal
