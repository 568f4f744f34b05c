#pragma once

#include <QColor>
#include <functional>
#include <string_view>

#include "app/window_state.h"

class QChart;
class QValueAxis;

namespace quendal::qt {

inline constexpr char kMeasuredLevelsSuffix[] = " (measured levels)";

/// Adds the measured levels of imported ramps as points over the ramps, one series per ink in
/// the ink's colour; adds nothing for an opened density file.
void addMeasuredLevelMarks(QChart& chart, QValueAxis& coverageAxis, QValueAxis& densityAxis,
                           const BuiltCurves& curves,
                           const std::function<QColor(std::string_view)>& inkColour);

}  // namespace quendal::qt
