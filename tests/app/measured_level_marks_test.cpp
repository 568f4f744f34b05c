#include "app/measured_level_marks.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(MeasuredLevelMarks, LevelsSitOnTheStepsTheyWereMadeAt) {
    BuiltCurves curves;
    curves.ladder = buildLadder(17);  // steps at 1/256, 17/256, ... 1
    curves.measuredLevels = MeasuredLevels{};
    (*curves.measuredLevels)[Ink::Black] = {{0.0, 0.1, {}}, {0.25, 0.5, {}}, {1.0, 1.6, {}}};
    (*curves.measuredLevels)[Ink::Cyan] = {{0.0, 0.1, {}}, {0.03125, 0.2, {}}};
    const auto marks = measuredLevelMarks(curves);
    ASSERT_EQ(marks[Ink::Black].size(), 3u);
    EXPECT_DOUBLE_EQ(marks[Ink::Black][0].position, curves.ladder[0].hexPercent);
    EXPECT_DOUBLE_EQ(marks[Ink::Black][1].position, curves.ladder[4].hexPercent);
    EXPECT_DOUBLE_EQ(marks[Ink::Black][2].position, 1.0);
    EXPECT_DOUBLE_EQ(marks[Ink::Black][1].density, 0.5);
    // Half a step in: halfway between the first two steps' places.
    ASSERT_EQ(marks[Ink::Cyan].size(), 2u);
    EXPECT_DOUBLE_EQ(marks[Ink::Cyan][1].position,
                     (curves.ladder[0].hexPercent + curves.ladder[1].hexPercent) / 2);
    EXPECT_TRUE(marks[Ink::Magenta].empty());
}

TEST(MeasuredLevelMarks, OpenedDensityFilesHaveNone) {
    BuiltCurves curves;
    curves.ladder = buildLadder(17);
    for (const auto& ink : measuredLevelMarks(curves).values) {
        EXPECT_TRUE(ink.empty());
    }
}

}  // namespace
}  // namespace quendal
