#pragma once

#include <QColor>
#include <string_view>

#include "app/window_state.h"

class QChart;
class QValueAxis;

namespace quendal::qt {

/// The colour each ink's ramp is drawn in.
QColor inkColour(std::string_view ink);

/// The chart of the ramps, as the Curves window and the exported page show it: density against
/// coverage fraction, with a legend under it. The chart owns the axes.
struct CurvesChart {
    QChart* chart = nullptr;
    QValueAxis* coverage = nullptr;
    QValueAxis* density = nullptr;
};

/// A new, empty chart with its axes; the caller owns `chart`.
CurvesChart createCurvesChart();

/// Draws the four ramps of `curves`, each measured ramp auto-correction moved dashed beside it,
/// the measured levels of imported ramps as points, and the ramps of `earlier` (when given)
/// dashed and paler, replacing whatever was drawn.
void drawRamps(const CurvesChart& chart, const BuiltCurves& curves, const BuiltCurves* earlier);

/// Removes every ramp.
void clearRamps(const CurvesChart& chart);

}  // namespace quendal::qt
