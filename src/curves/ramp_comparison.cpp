#include "curves/ramp_comparison.h"

#include <algorithm>
#include <cmath>

#include "curves/monotone_resampling.h"

namespace quendal {
namespace {

Result<std::vector<double>> earlierAtLevels(std::span<const double> levels,
                                            std::span<const double> earlierLevels,
                                            const DensityList& earlier) {
    if (std::ranges::equal(levels, earlierLevels)) {
        return earlier;
    }
    return resampleMonotone(earlierLevels, earlier, levels);
}

}  // namespace

Result<RampDifference> compareRamp(std::span<const double> levels, const DensityList& current,
                                   std::span<const double> earlierLevels,
                                   const DensityList& earlier) {
    if (levels.size() != current.size() || earlierLevels.size() != earlier.size()) {
        return failureOf("a ramp needs one coverage level per density");
    }
    const Result<std::vector<double>> resampled = earlierAtLevels(levels, earlierLevels, earlier);
    if (!resampled) {
        return resampled.problem();
    }
    const std::vector<double>& before = *resampled;
    RampDifference result;
    result.differences.reserve(current.size());
    double total = 0.0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        const double difference = current[i] - before[i];
        result.differences.push_back(difference);
        const double size = std::abs(difference);
        total += size;
        if (result.largestStep == 0 || size > result.largest) {
            result.largest = size;
            result.largestStep = static_cast<std::int32_t>(i + 1);
        }
    }
    if (!current.empty()) {
        result.mean = total / static_cast<double>(current.size());
    }
    return result;
}

}  // namespace quendal
