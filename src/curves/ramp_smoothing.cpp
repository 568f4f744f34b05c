#include "curves/ramp_smoothing.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quendal {
namespace {

constexpr std::size_t kLeastSteps = 3;

// The neighbours' weights around each reading between the ends: a binomial kernel, the lightest
// that takes out a single step's noise.
DensityList weighed(const DensityList& ramp) {
    DensityList inner;
    for (std::size_t i = 1; i + 1 < ramp.size(); ++i) {
        inner.push_back((ramp[i - 1] + 2.0 * ramp[i] + ramp[i + 1]) / 4.0);
    }
    return inner;
}

// The closest values that never fall (least squares, equal weights): neighbours that fall are
// pooled into their mean until no pooled block lies below the one before.
DensityList poolAdjacentViolators(const DensityList& values) {
    struct Block {
        double sum = 0.0;
        std::size_t count = 0;
        double mean() const { return sum / static_cast<double>(count); }
    };
    std::vector<Block> blocks;
    for (const double value : values) {
        blocks.push_back({value, 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].mean() > blocks.back().mean()) {
            blocks[blocks.size() - 2].sum += blocks.back().sum;
            blocks[blocks.size() - 2].count += blocks.back().count;
            blocks.pop_back();
        }
    }
    DensityList pooled;
    for (const Block& block : blocks) {
        pooled.insert(pooled.end(), block.count, block.mean());
    }
    return pooled;
}

}  // namespace

SmoothingStatus smoothRamp(DensityList& ramp) {
    if (ramp.size() < kLeastSteps || !(ramp.back() > ramp.front())) {
        return SmoothingStatus::LeftAsMeasured;
    }
    const DensityList inner = poolAdjacentViolators(weighed(ramp));
    for (std::size_t i = 0; i < inner.size(); ++i) {
        ramp[i + 1] = std::clamp(inner[i], ramp.front(), ramp.back());
    }
    return SmoothingStatus::Smoothed;
}

}  // namespace quendal
