#pragma once

#include "chart/drawing.h"
#include "chart/layout.h"

namespace quendal::chart {

/// The pages of a laid-out chart: its patches (bare paper left unprinted), strip labels and titles.
ChartDrawing drawChart(const ChartLayout& layout);

}  // namespace quendal::chart
