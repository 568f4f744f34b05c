#include "import/ink_ramps.h"

namespace quendal {

bool InkRamps::addTo(Sum& sum, const Readings& readings) {
    for (std::size_t i = 0; i < readings.size(); ++i) {
        sum.readings[i] += readings[i];
    }
    return ++sum.count > 1;
}

void InkRamps::add(std::optional<Ink> ink, double percent, const Readings& readings,
                   std::string_view patch) {
    Sum& sum = ink ? inks_[*ink][percent] : paper_;
    if (addTo(sum, readings)) {
        ++repeats_;
    }
    if (!patch.empty()) {
        sum.patches.emplace_back(patch);
    }
}

std::vector<RampLevel> InkRamps::levels(Ink ink) const {
    std::vector<RampLevel> result;
    const auto average = [](double percent, const Sum& sum) {
        RampLevel level{percent, {}, sum.patches};
        for (std::size_t i = 0; i < level.readings.size(); ++i) {
            level.readings[i] = sum.readings[i] / static_cast<double>(sum.count);
        }
        return level;
    };
    if (paper_.count > 0) {
        result.push_back(average(0.0, paper_));
    }
    for (const auto& [percent, sum] : inks_[ink]) {
        result.push_back(average(percent, sum));
    }
    return result;
}

std::size_t InkRamps::levelCount(Ink ink) const {
    return inks_[ink].size() + (paper_.count > 0 ? 1 : 0);
}

}  // namespace quendal
