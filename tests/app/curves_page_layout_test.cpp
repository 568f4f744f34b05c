/*
 * Pins the geometry of a curves page: heading, chart and report are stacked from the top margin,
 * each placed from the end of the one before, so one changed measure moves everything below it.
 * The second test takes the report alone, whose font size and column count follow from its line
 * count and widest line.
 */
#include "app/curves_page_layout.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(CurvesPageLayout, HeadingThenChartThenReportWithinTheMargins) {
    const double a4 = kSheetWidth * 297.0 / 210.0;
    const CurvesPageLayout page = layOutCurvesPage(4, a4);
    ASSERT_EQ(page.heading.size(), 4u);
    EXPECT_TRUE(page.heading[0].bold);
    EXPECT_DOUBLE_EQ(page.heading[0].baseline, 50.0 + 22.0 * 1.35);
    EXPECT_DOUBLE_EQ(page.heading[3].baseline, 50.0 + 22.0 * 1.35 + 3 * 13.0 * 1.35);
    EXPECT_FALSE(page.heading[3].bold);
    EXPECT_DOUBLE_EQ(page.chart.top, page.heading[3].baseline + 18.0);
    // The chart gets 42% of the height between its top and the bottom margin. The report gets the
    // rest after a gap of 18, so its bottom must land on the margin.
    EXPECT_DOUBLE_EQ(page.chart.height, (a4 - 50.0 - page.chart.top) * 0.42);
    EXPECT_DOUBLE_EQ(page.report.top, page.chart.bottom() + 18.0);
    EXPECT_DOUBLE_EQ(page.report.bottom(), a4 - 50.0);
    for (const SheetBox& box : {page.chart, page.report}) {
        EXPECT_DOUBLE_EQ(box.left, 50.0);
        EXPECT_DOUBLE_EQ(box.width, 900.0);
    }
}

TEST(CurvesPageLayout, TheReportTakesTheLargestFontThatFitsInSomeColumns) {
    const SheetBox area{50.0, 600.0, 900.0, 500.0};
    const struct {
        const char* what;
        std::size_t lines;
        double widest;  // at the measuring size
        double size;
        int columns;
    } cases[] = {
        {"few short lines: the readable largest", 10, 3000.0, 12.0, 1},
        {"many short lines: columns", 400, 1500.0, 500.0 / 100 * 100.0 / 120.0, 4},
        {"long lines: one column, narrower font", 10, 9000.0, 900.0 * 100.0 / 9000.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 120 is the line height at the measuring size of 100. In the second case 400 lines in 4
        // columns put 100 lines in a height of 500, so 5 each, and 5 * 100 / 120 gives a font of
        // about 4.17.
        const ReportLayout layout = layOutReport(c.lines, c.widest, 120.0, area);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_NEAR(layout.fontSize, c.size, 1e-9);
        // Every line stays inside the area.
        const SheetPoint last = reportLineAt(layout, area, c.lines - 1);
        EXPECT_LE(last.y + layout.lineSpacing, area.bottom() + 1e-9);
        EXPECT_LE(last.x + c.widest * layout.fontSize / 100.0, area.left + area.width + 1e-9);
    }
}

}  // namespace
}  // namespace quendal
