/*
 * Checks what the curves chart is given to draw: ramp lines, legend keys, level marks, stop marks
 * and axis scales. Sample curves are built from generated density text, a test changes one list in
 * its own copy, and curvesChartModel turns the result into a model that is compared with the
 * curves it came from. An earlier run is passed by pointer, null when there is none to compare
 * with.
 */
#include "app/curves_chart_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "curves/ramp_report.h"
#include "output/earlier_run.h"
#include "support/density_text.h"

namespace quendal {
namespace {

BuiltCurves curvesOf(std::int32_t perInk) {
    Result<EarlierRun> run = earlierRunOfText(test::densityTextPerInk(perInk), "x", {});
    // The ASSERT macros need a function that returns void, so a failed build throws instead, which
    // GoogleTest reports as a failure of the calling test.
    if (!run) {
        throw std::runtime_error("the sample did not build");
    }
    return run->curves;
}

std::vector<std::string> legendTexts(const CurvesChartModel& model) {
    std::vector<std::string> texts;
    for (const LegendEntry& entry : model.legend) {
        texts.push_back(entry.text);
    }
    return texts;
}

// The pointer leads into model.lines, so the model must outlive it and stay unchanged. Null means
// that the ink has no line of that kind, which some tests expect.
const RampLine* lineOf(const CurvesChartModel& model, Ink ink, RampLineKind kind) {
    for (const RampLine& line : model.lines) {
        if (line.ink == ink && line.kind == kind) {
            return &line;
        }
    }
    return nullptr;
}

TEST(CurvesChartModel, EachInkIsDrawnAtItsStepsCoverageWithItsBuiltDensities) {
    const BuiltCurves curves = curvesOf(17);
    const CurvesChartModel model = curvesChartModel(curves, nullptr);
    // Four lines for four inks: while the measured densities equal the built ones, no second line
    // is drawn for them.
    ASSERT_EQ(model.lines.size(), 4u);
    for (const Ink ink : kCurvesFileInks) {
        const RampLine* line = lineOf(model, ink, RampLineKind::Built);
        ASSERT_NE(line, nullptr) << inkWord(ink);
        ASSERT_EQ(line->points.size(), curves.ladder.size());
        for (std::size_t p = 0; p < line->points.size(); ++p) {
            // Compared exactly, without a tolerance, because the model should hand on the ladder's
            // and the ramp's own values.
            EXPECT_EQ(line->points[p].coverage, curves.ladder[p].hexPercent);
            EXPECT_EQ(line->points[p].density, curves.asBuilt[ink][p]);
        }
    }
    EXPECT_EQ(legendTexts(model), (std::vector<std::string>{"cyan", "magenta", "yellow", "black"}));
    EXPECT_EQ(model.legend[0].colour, inkRgb(Ink::Cyan));
}

TEST(CurvesChartModel, MovedRampsAndAnEarlierRunAddLinesAndOneLegendKeyEach) {
    BuiltCurves curves = curvesOf(17);
    curves.measured[Ink::Magenta][3] += 0.25;  // as if auto-correction had moved it back
    // A different number of steps per ink shows that earlier lines follow their own ladder and not
    // the current one.
    const BuiltCurves earlier = curvesOf(33);
    const CurvesChartModel model = curvesChartModel(curves, &earlier);
    ASSERT_NE(lineOf(model, Ink::Magenta, RampLineKind::Measured), nullptr);
    // Only magenta was moved, so cyan's measured ramp still matches its built one and gets no
    // line.
    EXPECT_EQ(lineOf(model, Ink::Cyan, RampLineKind::Measured), nullptr);
    EXPECT_EQ(lineOf(model, Ink::Magenta, RampLineKind::Measured)->points[3].density,
              curves.measured[Ink::Magenta][3]);
    for (const Ink ink : kCurvesFileInks) {
        const RampLine* line = lineOf(model, ink, RampLineKind::Earlier);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->points.size(), earlier.ladder.size());
    }
    // Four built, one measured and four earlier lines make nine, but the legend has six keys: the
    // four inks and one for each extra kind.
    EXPECT_EQ(model.lines.size(), 4u + 1u + 4u);
    EXPECT_EQ(legendTexts(model), (std::vector<std::string>{"cyan", "magenta", "yellow", "black",
                                                            kMeasuredLineKey, kEarlierLineKey}));
}

TEST(CurvesChartModel, MeasuredLevelsOfAnImportAreMarkedWithOneLegendEntry) {
    BuiltCurves curves = curvesOf(17);
    EXPECT_EQ(curvesChartModel(curves, nullptr).legend.size(), 4u);  // opened: no marks
    // The optional must hold a value before the next statement dereferences it. Only yellow is
    // given levels, so the other inks stay empty and should get no marks.
    curves.measuredLevels = MeasuredLevels{};
    (*curves.measuredLevels)[Ink::Yellow] = {{0.0, 0.1, {}}, {0.5, 0.4, {}}};
    const CurvesChartModel model = curvesChartModel(curves, nullptr);
    ASSERT_EQ(model.levelMarks[Ink::Yellow].size(), 2u);
    // The expected position comes from measuredLevelMarks, so this checks that the model passes it
    // on, not how it is worked out.
    EXPECT_EQ(model.levelMarks[Ink::Yellow][1].position,
              measuredLevelMarks(curves)[Ink::Yellow][1].position);
    EXPECT_TRUE(model.levelMarks[Ink::Cyan].empty());
    ASSERT_EQ(model.legend.size(), 5u);
    EXPECT_EQ(model.legend.back().text, kLevelMarksKey);
    EXPECT_TRUE(model.legend.back().levelMarks);
}

// The density axis ends on a round tick at or above every density drawn, the moved measured
// ones and the earlier run's included; its range leaves room beyond both ends.
// Tick labels carry as many decimals as the step needs, after the user's separator.
TEST(CurvesChartModel, TickLabelsWriteTheStepsDecimalsWithTheUsersSeparator) {
    struct Case {
        double value;
        AxisScale scale;
        const char* separator;
        const char* label;
    };
    // Decimals follow the step, not the value: 1.0 at step 0.5 gives "1,0", while 2.0 at step 1.0
    // gives "2". The last separator takes more than one byte in UTF-8, so it has to be handled as
    // a string.
    for (const Case& c :
         {Case{0.5, {1.0, 0.1}, ".", "0.5"}, Case{0.5, {1.0, 0.1}, ",", "0,5"},
          Case{1.0, {2.0, 0.5}, ",", "1,0"}, Case{0.25, {0.5, 0.05}, ",", "0,25"},
          Case{2.0, {4.0, 1.0}, ",", "2"}, Case{0.0, {1.0, 0.1}, "\u066B", "0\u066B0"}}) {
        EXPECT_EQ(tickLabel(c.value, c.scale, c.separator), c.label) << c.value << c.separator;
    }
}

TEST(CurvesChartModel, TheDensityAxisCoversEveryDensityDrawnOnARoundTick) {
    BuiltCurves curves = curvesOf(17);
    BuiltCurves earlier = curvesOf(33);
    struct Case {
        const char* what;
        double raise;  // added to the highest density of one list
        int list;      // 0 built, 1 measured, 2 earlier
    };
    for (const Case& c :
         {Case{"built", 0.0, 0}, Case{"measured", 1.3, 1}, Case{"earlier", 2.7, 2}}) {
        // Fresh copies for each case, so that one raise does not carry over into the next.
        BuiltCurves now = curves;
        BuiltCurves then = earlier;
        DensityList& ramp = c.list == 0   ? now.asBuilt[Ink::Black]
                            : c.list == 1 ? now.measured[Ink::Black]
                                          : then.asBuilt[Ink::Black];
        ramp.back() += c.raise;
        // Starts at 0.5 because the axis reaches at least that far even with lower densities.
        double highest = 0.5;
        for (const InkDensities* inks : {&now.asBuilt, &now.measured, &then.asBuilt}) {
            for (const DensityList& one : inks->values) {
                highest = std::max(highest, *std::max_element(one.begin(), one.end()));
            }
        }
        // A raised list must really hold the highest density, or its case would pass without
        // testing that list.
        EXPECT_TRUE(c.raise == 0.0 || highest == ramp.back()) << c.what;
        const AxisScale scale = curvesChartModel(now, &then).density;
        EXPECT_GE(scale.top + 1e-9, highest) << c.what;
        // Together with the check above, this makes top the first tick that covers the highest
        // density. For 1.73 at step 0.2, 1.8 passes, but 2.0 fails because 2.0 - 0.2 is not below
        // 1.73.
        EXPECT_LT(scale.top - scale.step, highest) << c.what;
        // Dividing by the power of ten below the step leaves its leading figure: 0.2 / 0.1 = 2.
        // Only 1, 2 and 5 count as round.
        const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step)));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                    std::abs(mantissa - 5) < 1e-9)
            << c.what << " " << scale.step;
        const AxisRange range = axisRange(scale);
        EXPECT_LT(range.low, 0.0);
        EXPECT_GT(range.high, scale.top);
    }
    // With nothing drawn the axis still reaches half a density unit.
    EXPECT_DOUBLE_EQ(densityAxisScale(nullptr, nullptr).top, 0.5);
    // Eleven ticks are ten steps with both ends counted.
    EXPECT_EQ(tickValues(coverageAxisScale()).size(), 11u);
    EXPECT_EQ(tickDecimals(coverageAxisScale()), 1);
}

// Where an ink stops rising, a mark on its ramp; one legend key for all; none for a ramp that
// rises to its last step or not at all.
TEST(CurvesChartModel, EachInkThatStopsRisingIsMarkedWhereItStops) {
    BuiltCurves curves = curvesOf(17);
    DensityList& black = curves.asBuilt[Ink::Black];
    // Rising by 0.1 a step to 1.2 at step 12, then by 0.001: less than 2 % of its range.
    for (std::size_t p = 0; p < black.size(); ++p) {
        // Both branches meet without a jump: index 11 gives 0.1 + 1.1 = 1.2 and index 12 gives
        // 1.201. With 17 steps the ramp ends at 1.205, so only 0.005 of its 1.105 range is left
        // after index 11, against 0.105 after index 10.
        black[p] = p < 12 ? 0.1 + 0.1 * static_cast<double>(p)
                          : 1.2 + 0.001 * static_cast<double>(p - 11);
    }
    std::fill(curves.asBuilt[Ink::Yellow].begin(), curves.asBuilt[Ink::Yellow].end(), 0.3);
    const CurvesChartModel model = curvesChartModel(curves, nullptr);
    // An ASSERT, because the next lines dereference the optional.
    ASSERT_TRUE(model.stops[Ink::Black]);
    // Index 11 is step 12 counted from one.
    EXPECT_EQ(model.stops[Ink::Black]->coverage, curves.ladder[11].hexPercent);
    EXPECT_EQ(model.stops[Ink::Black]->density, black[11]);
    EXPECT_FALSE(model.stops[Ink::Yellow]);  // flat: it never rises
    const std::vector<std::string> texts = legendTexts(model);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kStopsKey), 1);
    for (const Ink ink : {Ink::Cyan, Ink::Magenta}) {
        // Cyan and magenta keep the sample's densities, so stopStep decides what to expect. It
        // counts from one, so 17 is the last step and means no mark.
        const bool toTheEnd = stopStep(curves.asBuilt[ink], kInkStopShare) == 17;
        EXPECT_EQ(model.stops[ink].has_value(), !toTheEnd) << inkWord(ink);
    }
}

}  // namespace
}  // namespace quendal
