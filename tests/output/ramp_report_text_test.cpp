#include "output/ramp_report_text.h"

#include <gtest/gtest.h>

#include "curves/ramp_smoothing.h"
#include "text/number_text.h"

namespace quendal {
namespace {

RealFormatter formatterWith(std::string separator) {
    return [separator](std::string_view pattern, double value) {
        return formatReal(pattern, value, separator);
    };
}

BuiltCurves curvesOf(const InkDensities& inks) {
    BuiltCurves curves;
    curves.ladder = buildLadder(static_cast<std::int32_t>(inks[Ink::Cyan].size()));
    curves.measured = inks;
    curves.asBuilt = inks;
    return curves;
}

BuiltCurves threeSteps() {
    InkDensities inks;
    inks[Ink::Cyan] = {0.08, 0.61, 1.42};
    inks[Ink::Magenta] = {0.07, 0.55, 1.38};
    inks[Ink::Yellow] = {0.06, 0.5, 0.5};       // flat at its end
    inks[Ink::Black] = {0.1, 12.3456, 1.2346};  // falls at its end, a wide number on the way
    return curvesOf(inks);
}

TEST(RampReportLines, OneRowPerInkWithWhereItStopsThenTheStepsThatDoNotRise) {
    EXPECT_EQ(rampReportLines(threeSteps(), formatterWith(".")),
              (TextList{
                  "Ramps as measured, 3 steps each",
                  "ink      lowest  highest   range  not rising  stops at  limit",
                  "cyan      0.080    1.420   1.340           0  100.000%   100%",
                  "magenta   0.070    1.380   1.310           0  100.000%   100%",
                  "yellow    0.060    0.500   0.440           1   50.391%    51%",
                  "black     0.100   12.346  12.246           1   50.391%    51%",
                  "Stops at: the coverage above which density rises by less than 2% of the "
                  "range; the limit suggested there (100%: rises to the end).",
                  "Steps that do not rise (step 1 is the lowest coverage):",
                  "ink     step  density  before",
                  "yellow     3    0.500   0.500",
                  "black      3    1.235  12.346",
              }));
}

TEST(RampReportLines, NamesThePatchOfEveryStepThatDoesNotRiseWhereTheChartIsKnown) {
    BuiltCurves curves = threeSteps();
    curves.stepPatches[Ink::Yellow] = {"A1", "C5", "B2"};
    curves.stepPatches[Ink::Black] = {"A1", "D7", "between A3 and A4"};
    const TextList lines = rampReportLines(curves, formatterWith("."));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[8], "ink     step              patch  density  before");
    EXPECT_EQ(lines[9], "yellow     3                 B2    0.500   0.500");
    EXPECT_EQ(lines[10], "black      3  between A3 and A4    1.235  12.346");
}

TEST(RampReportLines, AFlatRampHasNoStop) {
    BuiltCurves curves = threeSteps();
    curves.asBuilt[Ink::Yellow] = {0.3, 0.3, 0.3};
    EXPECT_EQ(rampReportLines(curves, formatterWith("."))[4],
              "yellow    0.300    0.300   0.000           2         -      -");
}

TEST(RampReportLines, SaysWhenEveryStepRisesAndWhichDensitiesItDescribes) {
    BuiltCurves curves = threeSteps();
    curves.asBuilt[Ink::Yellow] = curves.asBuilt[Ink::Cyan];
    curves.asBuilt[Ink::Black] = curves.asBuilt[Ink::Cyan];
    curves.autoCorrected = true;
    const TextList lines = rampReportLines(curves, formatterWith(","));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Ramps as written after auto-correction, 3 steps each");
    EXPECT_EQ(lines[2], "cyan      0,080    1,420  1,340           0  100,000%   100%");
    EXPECT_EQ(lines[7], "Every step rises above the one before.");
}

TEST(RampReportLines, SmoothingListsItsChangeAtEveryStepAndTheRampsItLeft) {
    InkDensities inks;
    inks[Ink::Cyan] = {0.1, 0.6, 0.2, 0.3, 1.0};
    inks[Ink::Magenta] = {0.1, 0.3, 0.5, 0.7, 0.9};
    inks[Ink::Yellow] = {0.5, 0.6, 0.4, 0.5, 0.5};  // its last reading is not above its first
    inks[Ink::Black] = {0.1, 0.4, 0.6, 1.2, 1.6};
    BuiltCurves curves = curvesOf(inks);
    InkDensities smoothed = inks;
    for (const Ink ink : kCurvesFileInks) {
        curves.leftUnsmoothed[ink] = smoothRamp(smoothed[ink]) == SmoothingStatus::LeftAsMeasured;
    }
    curves.smoothed = smoothed;
    curves.asBuilt = smoothed;
    const TextList lines = rampReportLines(curves, formatterWith("."));
    EXPECT_EQ(lines.front(), "Ramps as smoothed, 5 steps each");
    const TextList tail(lines.end() - 8, lines.end());
    EXPECT_EQ(tail, (TextList{
                        "Smoothed, first and last readings kept; change at every step (smoothed "
                        "minus measured):",
                        "step    cyan  magenta  yellow   black",
                        "1      0.000    0.000   0.000   0.000",
                        "2     -0.250    0.000   0.000  -0.025",
                        "3      0.150    0.000   0.000   0.100",
                        "4      0.150    0.000   0.000  -0.050",
                        "5      0.000    0.000   0.000   0.000",
                        "yellow was left as measured: its last reading is not above its first.",
                    }));
}

TEST(RampReportLines, ColumnsLineUpByCharacterWithAWideSeparator) {
    const TextList lines = rampReportLines(threeSteps(), formatterWith("\xD9\xAB"));
    EXPECT_EQ(lines[2],
              "cyan      0\xD9\xAB"
              "080    1\xD9\xAB"
              "420   1\xD9\xAB"
              "340           0  100\xD9\xAB"
              "000%   100%");
}

}  // namespace
}  // namespace quendal
