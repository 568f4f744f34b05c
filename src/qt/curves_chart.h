#pragma once

#include <QColor>
#include <string_view>

#include "app/curves_chart_model.h"
#include "app/window_state.h"

class QAbstractSeries;
class QChart;
class QValueAxis;

namespace quendal::qt {

/// The colour each ink's ramp is drawn in.
QColor inkColour(std::string_view ink);

/// The colour of the legend's entries for kinds of line (measured, earlier), which stand for
/// every ink.
inline const QColor kLegendKeyColour{kLegendKeyRgb.red, kLegendKeyRgb.green, kLegendKeyRgb.blue};

/// The chart of the ramps, as the Curves window and the exported page show it: density against
/// coverage fraction, ticked at round values, with a legend beside it. The chart owns the axes.
struct CurvesChart {
    QChart* chart = nullptr;
    QValueAxis* coverage = nullptr;
    QValueAxis* density = nullptr;
};

/// A new, empty chart with its axes, their labels written with `decimalSeparator` as the ramp
/// report writes its numbers; the caller owns `chart`.
CurvesChart createCurvesChart(const std::string& decimalSeparator);

/// Draws the four ramps of `curves`, each measured ramp auto-correction moved dashed beside it,
/// the measured levels of imported ramps as points, and the ramps of `earlier` (when given)
/// dashed and paler, replacing whatever was drawn. The legend names each ink once and each kind
/// of line once.
void drawRamps(const CurvesChart& chart, const BuiltCurves& curves, const BuiltCurves* earlier);

/// Removes every ramp.
void clearRamps(const CurvesChart& chart);

/// Adds `series` on both axes, with an entry in the legend or without.
void addChartSeries(const CurvesChart& chart, QAbstractSeries* series, bool inLegend);

/// The least width at which the chart shows every legend entry's whole text beside a plot
/// wide enough to read.
qreal leastChartWidth(const CurvesChart& chart);

}  // namespace quendal::qt
