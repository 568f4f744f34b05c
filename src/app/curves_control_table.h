#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The Curves window as both fronts draw it: its caption and size, and its controls with their
// texts, names and order. A row of buttons at the top (two held left, two right), the chart under
// them, the ramp report at the bottom; a taller window grows the chart. Texts are UTF-8; sizes
// are pixels at 96 DPI.

namespace quendal {

inline constexpr std::string_view kCurvesWindowCaption = "Curves";
inline constexpr int kCurvesWindowWidth = 640;
inline constexpr int kCurvesWindowHeight = 620;
/// Between the window's edges, the buttons, the chart and the report.
inline constexpr int kCurvesMargin = 8;
inline constexpr int kCurvesButtonHeight = 25;
/// A button is as wide as its caption and this much, and no narrower than kCurvesButtonLeast.
inline constexpr int kCurvesButtonPadding = 20;
inline constexpr int kCurvesButtonLeast = 75;
/// The report opens with room for its table and the first steps that do not rise: title,
/// column heads, four inks, the steps' heading and column heads, three steps.
inline constexpr int kReportLinesShown = 11;
/// The plot keeps room for its points and labels however small the window is made.
inline constexpr int kChartLeastHeight = 260;
inline constexpr int kReportLeastHeight = 60;
/// The narrowest window that keeps the four buttons apart.
inline constexpr int kCurvesLeastWidth = 420;
/// The report's font: fixed pitch, so its columns stand under each other.
inline constexpr int kReportPointSize = 9;

/// Shown where the chart would be until a build has laid out curves.
inline constexpr std::string_view kNoCurvesYet =
    "Build a Quendal file to see its curves and ramp report here.";

enum class CurvesControlKind { Button, Chart, Report };

/// Which end of the button row a button is held to.
enum class RowEnd { Left, Right, None };

/// The controls, in the order of the table below.
enum class CurvesControl : std::size_t {
    buttonCompareWith,
    buttonClearComparison,
    buttonExport,
    buttonPrint,
    curvesChart,
    rampReport,
};

inline constexpr int kCurvesNoTabStop = -1;

struct CurvesControlRow {
    CurvesControl control;
    std::string_view name;  // the control's object name, as tests and tools find it
    CurvesControlKind kind;
    std::string_view text;  // a button's caption
    RowEnd end;
    std::string_view accessibleName;  // where the text does not name it
    int tabOrder;
};

// clang-format off
inline constexpr std::array<CurvesControlRow, 6> kCurvesControls = {{
    {CurvesControl::buttonCompareWith, "buttonCompareWith", CurvesControlKind::Button,
     "Compare With...", RowEnd::Left, "", 0},
    {CurvesControl::buttonClearComparison, "buttonClearComparison", CurvesControlKind::Button,
     "Clear Comparison", RowEnd::Left, "", 1},
    {CurvesControl::buttonExport, "buttonExport", CurvesControlKind::Button,
     "Export...", RowEnd::Right, "", 2},
    {CurvesControl::buttonPrint, "buttonPrint", CurvesControlKind::Button,
     "Print...", RowEnd::Right, "", 3},
    // Nothing in the chart answers keys; its text alternative is the report, a tab stop.
    {CurvesControl::curvesChart, "curvesChart", CurvesControlKind::Chart,
     "", RowEnd::None, "Curves chart", kCurvesNoTabStop},
    {CurvesControl::rampReport, "rampReport", CurvesControlKind::Report,
     "", RowEnd::None, "Ramp report", 4},
}};
// clang-format on

constexpr const CurvesControlRow& rowOf(CurvesControl control) {
    return kCurvesControls[static_cast<std::size_t>(control)];
}

/// Each row sits at its control's index, so rowOf finds it without a search.
constexpr bool curvesRowsInOrder() {
    for (std::size_t i = 0; i < kCurvesControls.size(); ++i) {
        if (static_cast<std::size_t>(kCurvesControls[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(curvesRowsInOrder());

inline constexpr std::size_t kCurvesTabStops = 5;

/// The controls in the order Tab walks them.
constexpr std::array<CurvesControl, kCurvesTabStops> curvesTabOrder() {
    std::array<CurvesControl, kCurvesTabStops> order{};
    for (const CurvesControlRow& row : kCurvesControls) {
        if (row.tabOrder != kCurvesNoTabStop) {
            order.at(static_cast<std::size_t>(row.tabOrder)) = row.control;
        }
    }
    return order;
}

/// Each place in the tab order is taken by exactly one control.
constexpr bool curvesTabOrderComplete() {
    std::array<int, kCurvesTabStops> taken{};
    for (const CurvesControlRow& row : kCurvesControls) {
        if (row.tabOrder != kCurvesNoTabStop) {
            ++taken.at(static_cast<std::size_t>(row.tabOrder));
        }
    }
    for (const int count : taken) {
        if (count != 1) {
            return false;
        }
    }
    return true;
}
static_assert(curvesTabOrderComplete());

inline constexpr std::array<CurvesControl, kCurvesTabStops> kCurvesTabOrder = curvesTabOrder();

}  // namespace quendal
