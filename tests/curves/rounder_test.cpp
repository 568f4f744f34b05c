#include "curves/rounder.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(Rounder, AddsAHalfAndTruncatesTowardZero) {
    const struct {
        double value;
        std::int32_t decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 3.0},    {2.4999, 0, 2.0}, {0.0, 0, 0.0},       {16.0, 0, 16.0},
        {0.125, 2, 0.13}, {1.25, 1, 1.3},   {3.14159, 3, 3.142}, {-2.5, 0, -2.0},
        {-2.7, 0, -2.0},  {-0.4, 0, 0.0},  // negatives truncate after +0.5
        {2.5, -1, 3.0},                    // no decimals below zero
        {1.005, 2, 1.0},                   // 1.005 is stored just below the half
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Rounder(c.value, c.decimals), c.rounded) << c.value << ", " << c.decimals;
    }
}

}  // namespace
}  // namespace quendal
