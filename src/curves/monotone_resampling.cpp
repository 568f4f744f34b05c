#include "curves/monotone_resampling.h"

// Boost 1.74's pchip calls isnan unqualified: <math.h> puts it in the global namespace.
#include <math.h>  // NOLINT(modernize-deprecated-headers)

#include <boost/math/interpolators/pchip.hpp>
#include <optional>
#include <string>

namespace quendal {
namespace {

// Which rule the points break, or nothing.
std::optional<std::string> brokenRule(std::span<const double> xs, std::span<const double> ys) {
    if (xs.size() != ys.size()) {
        return "as many levels as readings are needed";
    }
    if (xs.size() < kMonotoneCurveMinimumPoints) {
        return "at least " + std::to_string(kMonotoneCurveMinimumPoints) + " levels are needed, " +
               std::to_string(xs.size()) + " given";
    }
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (!(xs[i - 1] < xs[i])) {
            return "the levels must rise strictly";
        }
    }
    return std::nullopt;
}

}  // namespace

Result<std::vector<double>> resampleMonotone(std::span<const double> xs, std::span<const double> ys,
                                             std::span<const double> at) {
    if (std::optional<std::string> rule = brokenRule(xs, ys)) {
        return failureOf(std::move(*rule));
    }
    for (const double x : at) {
        if (!(x >= xs.front() && x <= xs.back())) {
            return failureOf("a level to resample at lies outside the measured ones");
        }
    }
    boost::math::interpolators::pchip<std::vector<double>> curve(
        std::vector<double>(xs.begin(), xs.end()), std::vector<double>(ys.begin(), ys.end()));
    std::vector<double> values;
    values.reserve(at.size());
    for (const double x : at) {
        values.push_back(curve(x));
    }
    return values;
}

}  // namespace quendal
