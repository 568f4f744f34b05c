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
    return report;
}

}  // namespace quendal
