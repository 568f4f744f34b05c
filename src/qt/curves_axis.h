#pragma once

#include <vector>

class QValueAxis;

namespace quendal::qt {

/// An axis from 0 to `top`, ticked every `step`: a round step (1, 2 or 5 times a power of ten)
/// that `top` is a whole number of.
struct AxisScale {
    double top = 1.0;
    double step = 0.1;
};

/// The scale for values from 0 up to `highest`: the finest round step that needs at most
/// `mostSteps` steps to reach it, and the first multiple of that step at or above it.
AxisScale roundAxisScale(double highest, int mostSteps);

/// The ticks of `scale`, from 0 to its top.
std::vector<double> tickValues(const AxisScale& scale);

/// Ticks `axis` as `scale` says, its range a little wider at both ends so that a point at 0 or
/// at the top is drawn whole inside the plot area, never cut at its edge.
void applyAxisScale(QValueAxis& axis, const AxisScale& scale);

}  // namespace quendal::qt
