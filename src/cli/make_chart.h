#pragma once

#include "chart/chart_making.h"

namespace quendal::cli {

/// What --make-chart asks for; what is not given takes its default.
using ChartOptions = chart::ChartChoices;

/// Writes the chart and its template, each whole or not at all; says why on standard error when
/// it cannot. Returns the converter's exit status.
int makeChart(const ChartOptions& options);

}  // namespace quendal::cli
