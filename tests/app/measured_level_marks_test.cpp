#include "app/measured_level_marks.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(MeasuredLevelMarks, LevelsSitOnTheStepsTheyWereMadeAt) {
    BuiltCurves curves;
    curves.ladder = buildLadder(17);  // steps at 1/256, 17/256, ... 1
    curves.measuredLevels = std::array<std::vector<MeasuredLevel>, 4>{};
    (*curves.measuredLevels)[0] = {{0.0, 0.1}, {0.25, 0.5}, {1.0, 1.6}};  // black
    (*curves.measuredLevels)[1] = {{0.0, 0.1}, {0.03125, 0.2}};           // cyan
    const auto marks = measuredLevelMarks(curves);
    ASSERT_EQ(marks[3].size(), 3u);  // black is listed last
    EXPECT_DOUBLE_EQ(marks[3][0].position, curves.ladder[0].hexPercent);
    EXPECT_DOUBLE_EQ(marks[3][1].position, curves.ladder[4].hexPercent);
    EXPECT_DOUBLE_EQ(marks[3][2].position, 1.0);
    EXPECT_DOUBLE_EQ(marks[3][1].density, 0.5);
    // Half a step in: halfway between the first two steps' places.
    ASSERT_EQ(marks[0].size(), 2u);
    EXPECT_DOUBLE_EQ(marks[0][1].position,
                     (curves.ladder[0].hexPercent + curves.ladder[1].hexPercent) / 2);
    EXPECT_TRUE(marks[1].empty());
}

TEST(MeasuredLevelMarks, OpenedDensityFilesHaveNone) {
    BuiltCurves curves;
    curves.ladder = buildLadder(17);
    for (const auto& ink : measuredLevelMarks(curves)) {
        EXPECT_TRUE(ink.empty());
    }
}

}  // namespace
}  // namespace quendal
