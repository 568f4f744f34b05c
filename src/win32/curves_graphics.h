#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/curves_chart_model.h"
#include "app/curves_page.h"

namespace quendal::win32 {

/// Draws the chart of `model` into `area` of `dc` with GDI: the plot with its round ticks and
/// axis titles, each ink's ramps in its colour (measured ones dashed, earlier ones dashed and
/// paler), the measured levels as rings, and the legend beside the plot. `unit` is the device
/// pixels of one pixel at 96 DPI; the tick labels' decimals follow `decimalSeparator`.
void paintCurvesChart(HDC dc, const RECT& area, const CurvesChartModel& model, double unit,
                      std::string_view decimalSeparator);

/// The chart's text alternative, carried as the chart window's text for screen readers (and
/// read back by the tests): one line per ramp drawn, "cyan built:" and its points as
/// "coverage density" pairs, then the measured levels per ink.
std::wstring chartDescription(const CurvesChartModel& model);

/// Paints the curves page into `target` of `dc`: heading, chart and report on white, laid out
/// on a sheet 1000 units wide as the Linux page is.
void paintCurvesPage(HDC dc, const RECT& target, const CurvesPage& page);

}  // namespace quendal::win32
