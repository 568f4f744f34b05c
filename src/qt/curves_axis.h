#pragma once

#include <vector>

#include "app/curves_chart_model.h"

class QValueAxis;

namespace quendal::qt {

// The scales are the core's, shared with the Win32 chart.
using quendal::AxisScale;
using quendal::roundAxisScale;
using quendal::tickValues;

/// Ticks `axis` as `scale` says, its range a little wider at both ends (axisRange) so that a
/// point at 0 or at the top is drawn whole inside the plot area, never cut at its edge.
void applyAxisScale(QValueAxis& axis, const AxisScale& scale);

}  // namespace quendal::qt
