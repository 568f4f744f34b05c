#pragma once

#include <cstddef>
#include <vector>

// Where the curves page puts its heading, chart and report, on a sheet kSheetWidth units wide
// whatever the device (its height keeps the paper's proportions). Every front paints the page
// from this one layout; only the measuring of text is its own.

namespace quendal {

inline constexpr double kSheetWidth = 1000.0;
inline constexpr double kSheetMargin = 50.0;
/// The heading's first line, naming the product, and the lines after it; font sizes in sheet
/// units.
inline constexpr double kPageTitleSize = 22.0;
inline constexpr double kPageHeadingSize = 13.0;
/// The font size the report is measured at before it is scaled to fit.
inline constexpr double kReportMeasureSize = 100.0;

/// A box on the sheet, in sheet units.
struct SheetBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double bottom() const { return top + height; }
};

struct HeadingLine {
    double size = 0.0;      // the font's size
    bool bold = false;      // the title is
    double baseline = 0.0;  // from the sheet's top
};

struct CurvesPageLayout {
    std::vector<HeadingLine> heading;
    SheetBox chart;
    SheetBox report;
};

/// The page of `headingLines` heading lines on a sheet `sheetHeight` units high: the heading
/// from the top margin, the chart under it over a share of what is left, the report below.
CurvesPageLayout layOutCurvesPage(std::size_t headingLines, double sheetHeight);

/// How the report's lines are set in its box: the largest font (up to a readable size) at which
/// they fit, in as many columns as that takes.
struct ReportLayout {
    double fontSize = 0.0;
    int columns = 1;
    std::size_t rowsPerColumn = 0;
    double columnWidth = 0.0;
    double lineSpacing = 0.0;  // at fontSize
};

/// The layout of `lines` report lines in `area`, the widest line and the line spacing measured
/// at kReportMeasureSize (in the same units).
ReportLayout layOutReport(std::size_t lines, double widestAtMeasure, double spacingAtMeasure,
                          const SheetBox& area);

/// Where the report's line `index` starts (its top left), laid out as `layout` in `area`.
struct SheetPoint {
    double x = 0.0;
    double y = 0.0;
};
SheetPoint reportLineAt(const ReportLayout& layout, const SheetBox& area, std::size_t index);

}  // namespace quendal
