/*
 * Computes where the heading, chart and report stand on the curves page, in sheet units, and how
 * large the report's text can be. The page is divided first; the report box it yields is then
 * handed to the font search, and the layout found there, with the same box, places each report
 * line. Nothing is kept between calls, so a line lands correctly only when the last step gets the
 * box the search was given.
 */
#include "app/curves_page_layout.h"

#include <algorithm>

namespace quendal {
namespace {

constexpr double kHeadingGap = 1.35;  // line spacing, as a multiple of the font size
constexpr double kChartShare = 0.42;  // of the height below the heading
constexpr double kPageGap = 18.0;
constexpr double kLargestReportSize = 12.0;
constexpr double kColumnGap = 24.0;
constexpr int kMostColumns = 4;

}  // namespace

CurvesPageLayout layOutCurvesPage(std::size_t headingLines, double sheetHeight) {
    CurvesPageLayout layout;
    double y = kSheetMargin;
    for (std::size_t i = 0; i < headingLines; ++i) {
        const double size = i == 0 ? kPageTitleSize : kPageHeadingSize;
        // The step comes before the line is stored because y is a baseline: the title's is 50 + 22
        // * 1.35 = 79.7, and a second line's is 79.7 + 13 * 1.35 = 97.25.
        y += size * kHeadingGap;
        layout.heading.push_back({size, i == 0, y});
    }
    const double headingEnd = y + kPageGap;
    const double below = sheetHeight - kSheetMargin - headingEnd;
    const double inner = kSheetWidth - 2 * kSheetMargin;
    layout.chart = {kSheetMargin, headingEnd, inner, below * kChartShare};
    const double reportTop = layout.chart.bottom() + kPageGap;
    layout.report = {kSheetMargin, reportTop, inner, sheetHeight - kSheetMargin - reportTop};
    return layout;
}

ReportLayout layOutReport(std::size_t lines, double widestAtMeasure, double spacingAtMeasure,
                          const SheetBox& area) {
    // Keeps the division by the width finite when the report is empty or its lines measure zero.
    const double widest = std::max(widestAtMeasure, 1.0);
    ReportLayout best;
    for (int columns = 1; columns <= kMostColumns; ++columns) {
        // Rounds up so that no line is left over: 10 lines in 4 columns take (10 + 3) / 4 = 3
        // rows. No lines give 0 rows, hence the guard in the height division below.
        const std::size_t rows = (lines + columns - 1) / columns;
        const double columnWidth = (area.width - kColumnGap * (columns - 1)) / columns;
        const double byWidth = columnWidth * kReportMeasureSize / widest;
        const double byHeight = area.height / static_cast<double>(std::max<std::size_t>(rows, 1)) *
                                kReportMeasureSize / spacingAtMeasure;
        const double size = std::min({byWidth, byHeight, kLargestReportSize});
        // Strictly larger, so on a tie the layout with fewer columns stays. If no column count
        // gives a positive size, the default layout with font size 0 is returned.
        if (size > best.fontSize) {
            best = {size, columns, rows, columnWidth, spacingAtMeasure * size / kReportMeasureSize};
        }
    }
    return best;
}

SheetPoint reportLineAt(const ReportLayout& layout, const SheetBox& area, std::size_t index) {
    // Lines fill a column downwards before the next one starts: with 3 rows, index 7 goes to
    // column 2, row 1, both counted from zero. At least one row is assumed because an empty layout
    // would divide by zero.
    const std::size_t rows = std::max<std::size_t>(layout.rowsPerColumn, 1);
    return {area.left + static_cast<double>(index / rows) * (layout.columnWidth + kColumnGap),
            area.top + static_cast<double>(index % rows) * layout.lineSpacing};
}

}  // namespace quendal
