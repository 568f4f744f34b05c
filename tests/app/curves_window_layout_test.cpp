/*
 * Fixes the pixel positions of the controls in the Curves window for given client sizes, caption
 * widths, report height and screen scale. layOutCurvesWindow returns one box for each control; the
 * tests pick boxes by control and check the button row, how chart and report share the height, and
 * the scaling.
 */
#include "app/curves_window_layout.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

PixelBox placeOf(const std::array<PixelBox, kCurvesControls.size()>& places, CurvesControl c) {
    // The enum value is the index, so the order of CurvesControl must match that of the returned
    // array.
    return places[static_cast<std::size_t>(c)];
}

CurvesWindowMeasures measures(double scale, int reportHeight) {
    CurvesWindowMeasures sizes{scale, {}, reportHeight};
    // Caption widths as Tahoma 8 pt gives them at 96 DPI, scaled.
    const int captions[] = {80, 88, 45, 40};
    for (std::size_t i = 0; i < 4; ++i) {
        sizes.captionWidths[i] = static_cast<int>(captions[i] * scale);
    }
    return sizes;
}

TEST(CurvesWindowLayout, ButtonsAtBothEndsTheReportItsLinesTheChartTheRest) {
    const auto places = layOutCurvesWindow(640, 620, measures(1.0, 190));
    // A button is its caption plus 20, but at least 75 wide: 80 gives 100 and 88 gives 108, while
    // 45 and 40 both end at 75. From the right edge, Print starts at 640 - 8 - 75 = 557 and Export
    // at 557 - 8 - 75 = 474.
    EXPECT_EQ(placeOf(places, CurvesControl::buttonCompareWith), (PixelBox{8, 8, 100, 25}));
    EXPECT_EQ(placeOf(places, CurvesControl::buttonClearComparison), (PixelBox{116, 8, 108, 25}));
    EXPECT_EQ(placeOf(places, CurvesControl::buttonPrint), (PixelBox{557, 8, 75, 25}));
    EXPECT_EQ(placeOf(places, CurvesControl::buttonExport), (PixelBox{474, 8, 75, 25}));
    const PixelBox chart = placeOf(places, CurvesControl::curvesChart);
    const PixelBox report = placeOf(places, CurvesControl::rampReport);
    EXPECT_EQ(chart, (PixelBox{8, 41, 624, 620 - 41 - 8 - 8 - 190}));
    EXPECT_EQ(report, (PixelBox{8, chart.top + chart.height + 8, 624, 190}));
    EXPECT_EQ(report.top + report.height, 620 - 8);
}

TEST(CurvesWindowLayout, ATallerWindowGrowsTheChartAShorterOneShrinksTheReportFirst) {
    // 57 is what chart and report can't use: 41 above the chart, 8 between them and 8 below. At
    // height 500 this leaves 443, so the chart keeps 260 and the report falls from 190 to 183.
    const struct {
        int height;
        int chart;
        int report;
    } cases[] = {
        {900, 900 - 57 - 190, 190},
        {500, 260, 500 - 57 - 260},  // the chart keeps its least height
        {200, 200 - 57, 0},          // smaller than the least: the report goes first
    };
    for (const auto& c : cases) {
        const auto places = layOutCurvesWindow(640, c.height, measures(1.0, 190));
        EXPECT_EQ(placeOf(places, CurvesControl::curvesChart).height, c.chart) << c.height;
        EXPECT_EQ(placeOf(places, CurvesControl::rampReport).height, c.report) << c.height;
    }
}

TEST(CurvesWindowLayout, ScalesWithTheScreen) {
    const auto places = layOutCurvesWindow(960, 930, measures(1.5, 285));
    // Halves round up: 25 * 1.5 = 37.5 becomes 38, and the least width 75 * 1.5 = 112.5 becomes
    // 113.
    EXPECT_EQ(placeOf(places, CurvesControl::buttonCompareWith), (PixelBox{12, 12, 150, 38}));
    EXPECT_EQ(placeOf(places, CurvesControl::buttonPrint).width, 113);  // the least width
    EXPECT_EQ(placeOf(places, CurvesControl::rampReport).height, 285);
}

}  // namespace
}  // namespace quendal
