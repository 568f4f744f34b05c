#include "curves/ramp_report.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

struct Step {
    std::int32_t step;
    double density;
    double previous;
};

void expectSteps(const std::vector<NonRisingStep>& actual, const std::vector<Step>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].step, expected[i].step) << "entry " << i;
        EXPECT_EQ(actual[i].density, expected[i].density) << "entry " << i;
        EXPECT_EQ(actual[i].previous, expected[i].previous) << "entry " << i;
    }
}

TEST(ReportRamp, ExtremesRangeAndStepsThatDoNotRise) {
    const struct {
        const char* what;
        DensityList ramp;
        double lowest;
        double highest;
        std::vector<Step> nonRising;
    } cases[] = {
        {"clean ramp", {0.05, 0.2, 0.6, 1.1, 1.5}, 0.05, 1.5, {}},
        {"falls at its end", {0.05, 0.2, 0.6, 1.5, 1.4}, 0.05, 1.5, {{5, 1.4, 1.5}}},
        {"flat ramp",
         {0.5, 0.5, 0.5, 0.5},
         0.5,
         0.5,
         {{2, 0.5, 0.5}, {3, 0.5, 0.5}, {4, 0.5, 0.5}}},
        {"falls at its start", {0.3, 0.1, 0.6}, 0.1, 0.6, {{2, 0.1, 0.3}}},
        {"one step", {0.7}, 0.7, 0.7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RampReport report = reportRamp(c.ramp);
        EXPECT_EQ(report.lowest, c.lowest);
        EXPECT_EQ(report.highest, c.highest);
        EXPECT_DOUBLE_EQ(report.range, c.highest - c.lowest);
        expectSteps(report.nonRising, c.nonRising);
    }
}

TEST(ReportRamp, ComparesAtFullPrecision) {
    // Both print as 1.601, yet only the second pair falls.
    expectSteps(reportRamp({1.6010, 1.6012}).nonRising, {});
    expectSteps(reportRamp({1.6012, 1.6010}).nonRising, {{2, 1.6010, 1.6012}});
}

TEST(ReportRamp, AnEmptyRampReportsZeros) {
    const RampReport report = reportRamp({});
    EXPECT_EQ(report.lowest, 0.0);
    EXPECT_EQ(report.highest, 0.0);
    EXPECT_EQ(report.range, 0.0);
    EXPECT_TRUE(report.nonRising.empty());
}

TEST(StopStep, FirstStepBeyondWhichTheInkRisesByLessThanTheShare) {
    const struct {
        const char* what;
        DensityList ramp;
        std::optional<std::int32_t> stop;
    } cases[] = {
        // Range 1.0, so 0.02 is the least rise that counts.
        {"rises to its end", {0.0, 0.3, 0.6, 0.9, 1.0}, 5},
        {"levels off: 0.99 and 1.00 differ by less", {0.0, 0.5, 0.9, 0.99, 1.0}, 4},
        {"a rise of exactly the share still counts", {0.0, 0.5, 0.98, 1.0}, 4},
        {"falls at its end: stops where it peaked", {0.0, 0.6, 1.0, 0.95, 0.9}, 3},
        {"a plateau below a later rise is no stop", {0.0, 0.5, 0.505, 0.51, 1.0}, 5},
        {"noise within the share above the stop", {0.0, 0.7, 0.99, 1.0, 0.995, 1.0}, 3},
        {"flat: no range, no stop", {0.5, 0.5, 0.5}, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stopStep(c.ramp, kInkStopShare), c.stop);
    }
}

TEST(StopStep, TheShareIsOfTheRangeNotOfTheDensity) {
    // Paper at 1.0 and a solid at 1.1: a rise of 0.0019 above the third step is less than 2 %
    // of the range (0.002), though far less than 2 % of any density.
    const DensityList ramp = {1.0, 1.05, 1.0981, 1.1};
    EXPECT_EQ(stopStep(ramp, kInkStopShare), 3);
    EXPECT_EQ(reportRamp(ramp).stopsAt, 3);
    EXPECT_EQ(stopStep(ramp, 0.001), 4);
}

}  // namespace
}  // namespace quendal
