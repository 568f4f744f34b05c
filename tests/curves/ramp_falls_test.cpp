/*
 * Checks the search for places where a ramp gets lighter although it should get denser, and the
 * warning made from it. Each step is held against the densest step before it, and a fall counts
 * only beyond a small allowance for reading noise.
 */
#include "curves/ramp_falls.h"

#include <gtest/gtest.h>

#include <vector>

namespace quendal {
namespace {

TEST(RampFalls, CountsStepsBelowADenserLighterStepBeyondReadingNoise) {
    const struct {
        const char* name;
        std::vector<double> ramp;
        std::size_t steps;
        double deepest;
    } cases[] = {
        {"rising", {0.05, 0.3, 0.6, 1.2}, 0, 0.0},
        {"a solid a little below the step before", {0.05, 0.6, 1.573, 1.5705}, 0, 0.0},
        {"flat", {0.05, 0.05, 0.05, 0.05}, 0, 0.0},
        {"a drop", {0.05, 0.6, 0.3, 1.2}, 1, 0.3},
        {"a slow slide, each step within noise of the one before",
         {0.05, 1.0, 0.985, 0.97, 0.955},
         2,
         0.045},
        {"black's last steps leading cyan's", {1.52, 1.55, 1.57, 0.07, 0.5, 1.0}, 3, 1.5},
        {"empty", {}, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the slow slide the falls below 1.0 are 0.015, 0.03 and 0.045. The first is within
        // noise, so two steps count; comparing neighbours would find none.
        const RampFalls falls = rampFalls(c.ramp);
        EXPECT_EQ(falls.steps, c.steps);
        EXPECT_NEAR(falls.deepest, c.deepest, 1e-12);
    }
}

TEST(FallsWarning, NamesEachFallingRampInTheCurvesFilesOrder) {
    InkDensities inks;
    for (DensityList& ramp : inks.values) {
        ramp = {0.05, 0.3, 0.6, 1.2};
    }
    EXPECT_EQ(fallsWarning(inks), "");
    // Black is set first but named last, as the curves file starts with cyan. Magenta and yellow
    // still rise and go unmentioned.
    inks[Ink::Black] = {0.05, 0.6, 0.3, 1.2};
    inks[Ink::Cyan] = {0.05, 1.0, 0.5, 0.4};
    EXPECT_EQ(fallsWarning(inks),
              "the cyan ramp falls at 2 of 4 steps, up to 0.600 D below a lighter one; the black "
              "ramp falls at 1 of 4 steps, up to 0.300 D below a lighter one: more than reading "
              "noise explains, so check the measurement before these curves go to the RIP");
}

}  // namespace
}  // namespace quendal
