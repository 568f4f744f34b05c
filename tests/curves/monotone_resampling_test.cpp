#include "curves/monotone_resampling.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quendal {
namespace {

TEST(MonotoneResampling, PassesExactlyThroughEveryPoint) {
    const std::vector<double> xs{0.0, 0.1, 0.35, 0.7, 1.0};
    const std::vector<double> ys{0.05, 0.21, 0.48, 1.02, 1.31};
    EXPECT_EQ(resampleMonotone(xs, ys, xs), ys);
}

TEST(MonotoneResampling, KeepsAStraightLineStraight) {
    const std::vector<double> xs{0.0, 0.25, 0.6, 1.0};
    const std::vector<double> ys{0.1, 0.6, 1.3, 2.1};  // y = 0.1 + 2x
    const std::vector<double> at{0.1, 0.5, 0.8, 0.95};
    const std::vector<double> values = resampleMonotone(xs, ys, at).value();
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(values[i], 0.1 + 2 * at[i], 1e-12) << "at " << at[i];
    }
}

TEST(MonotoneResampling, NeverOvershootsAStepOrBreaksARise) {
    // A plateau between two climbs: an ordinary cubic spline rings above 1.0 and below 0.5.
    const std::vector<double> xs{0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
    const std::vector<double> ys{0.0, 0.5, 0.5, 0.5, 1.0, 1.0};
    std::vector<double> at;
    for (int i = 0; i <= 100; ++i) {
        at.push_back(i / 100.0);
    }
    const std::vector<double> values = resampleMonotone(xs, ys, at).value();
    constexpr double kRounding = 1e-12;  // a flat piece may carry an ulp of noise, never more
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_GE(values[i], -kRounding);
        EXPECT_LE(values[i], 1.0 + kRounding);
        if (i > 0) {
            EXPECT_GE(values[i], values[i - 1] - kRounding) << "at " << at[i];
        }
        if (at[i] >= 0.2 && at[i] <= 0.6) {
            EXPECT_NEAR(values[i], 0.5, kRounding) << "at " << at[i];
        }
    }
}

TEST(MonotoneResampling, RefusesWhatItCannotDraw) {
    const std::vector<double> four{0.0, 0.3, 0.6, 1.0};
    const std::vector<double> three{0.0, 0.5, 1.0};
    const std::vector<double> falling{0.0, 0.6, 0.3, 1.0};
    const std::vector<double> inside{0.5};
    const std::vector<double> outside{1.5};
    const struct {
        std::span<const double> xs;
        std::span<const double> ys;
        std::span<const double> at;
        std::string reason;
    } cases[] = {
        {three, three, inside, "at least 4 levels are needed, 3 given"},
        {falling, four, inside, "the levels must rise strictly"},
        {four, three, inside, "as many levels as readings are needed"},
        {four, four, outside, "a level to resample at lies outside the measured ones"},
    };
    for (const auto& c : cases) {
        const Result<std::vector<double>> values = resampleMonotone(c.xs, c.ys, c.at);
        ASSERT_FALSE(values) << c.reason;
        EXPECT_EQ(values.problem().reason(), c.reason);
    }
}

}  // namespace
}  // namespace quendal
