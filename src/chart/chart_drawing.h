#pragma once

#include "chart/drawing.h"
#include "chart/layout.h"

namespace quendal::chart {

/// The pages of a laid-out chart: its patches (bare paper left unprinted), each strip's letter
/// and start mark, the numbers over its columns, and each page's foot.
ChartDrawing drawChart(const ChartLayout& layout);

}  // namespace quendal::chart
