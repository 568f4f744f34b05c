#pragma once

#include <span>
#include <vector>

#include "text/problem.h"

namespace quendal {

/// The fewest points a monotone piecewise-cubic curve is drawn through.
inline constexpr std::size_t kMonotoneCurveMinimumPoints = 4;

/// Values at each of `at` of the monotone piecewise-cubic (PCHIP) curve through the points
/// (xs[i], ys[i]). The curve passes exactly through every point and never overshoots between two
/// of them, so a rising series stays rising and nothing is smoothed. `xs` must rise strictly and
/// hold at least kMonotoneCurveMinimumPoints values, each `at` lie within xs.front() ... xs.back();
/// otherwise a problem says which rule was broken.
Result<std::vector<double>> resampleMonotone(std::span<const double> xs, std::span<const double> ys,
                                             std::span<const double> at);

}  // namespace quendal
