#include "curves/ramp_report.h"

#include <algorithm>

namespace quendal {

RampReport reportRamp(const DensityList& densities) {
    RampReport report;
    if (densities.empty()) {
        return report;
    }
    const auto [lowest, highest] = std::minmax_element(densities.begin(), densities.end());
    report.lowest = *lowest;
    report.highest = *highest;
    report.range = *highest - *lowest;
    for (std::size_t i = 1; i < densities.size(); ++i) {
        if (densities[i] <= densities[i - 1]) {
            report.nonRising.push_back(
                {static_cast<std::int32_t>(i + 1), densities[i], densities[i - 1]});
        }
    }
    report.stopsAt = stopStep(densities, kInkStopShare);
    return report;
}

std::optional<std::int32_t> stopStep(const DensityList& densities, double share) {
    if (densities.empty()) {
        return std::nullopt;
    }
    const auto [lowest, highest] = std::minmax_element(densities.begin(), densities.end());
    const double range = *highest - *lowest;
    if (!(range > 0.0)) {
        return std::nullopt;
    }
    // From the top down: the highest density read beyond each step, so that a ramp falling at
    // its end (bronzing, a dry solid) stops where it peaked.
    const double least = share * range;
    std::size_t stop = densities.size() - 1;
    double highestBeyond = densities.back();
    for (std::size_t i = densities.size() - 1; i-- > 0;) {
        if (highestBeyond - densities[i] < least) {
            stop = i;
        }
        highestBeyond = std::max(highestBeyond, densities[i]);
    }
    return static_cast<std::int32_t>(stop + 1);
}

}  // namespace quendal
