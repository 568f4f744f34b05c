#pragma once

#include <QColor>
#include <functional>
#include <string_view>

#include "app/window_state.h"
#include "qt/curves_chart.h"

namespace quendal::qt {

inline constexpr char kMeasuredLevelsSuffix[] = " (measured levels)";
inline constexpr char kMeasuredLevelsKey[] = "measured levels";

/// Adds the measured levels of imported ramps as points over the ramps, one series per ink
/// filled in the ink's colour and outlined darker so that yellow shows on white, and one legend
/// entry for them all; adds nothing for an opened density file.
void addMeasuredLevelMarks(const CurvesChart& chart, const BuiltCurves& curves,
                           const std::function<QColor(std::string_view)>& inkColour);

}  // namespace quendal::qt
