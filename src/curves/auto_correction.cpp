#include "curves/auto_correction.h"

#include <algorithm>

namespace quendal {
namespace {

std::int32_t fixEnds(DensityList& a) {
    const std::size_t n = a.size();
    std::int32_t fixes = 0;
    if (a[n - 2] >= a[n - 1]) {
        a[n - 1] = a[n - 2];
        ++fixes;
    }
    if (a[0] >= a[1]) {
        a[0] = std::min(a[1], kLowEndCeiling);
        ++fixes;
    }
    return fixes;
}

std::int32_t relaxOnePass(DensityList& a) {
    std::int32_t errorCount = 0;
    for (std::size_t i = 1; i + 1 < a.size(); ++i) {
        const bool inOrder = a[i - 1] < a[i] && a[i] < a[i + 1];
        if (!inOrder) {
            const long double mean =
                (static_cast<long double>(a[i - 1]) + static_cast<long double>(a[i + 1])) / 2.0L;
            a[i] = static_cast<double>(mean);
            ++errorCount;
        }
    }
    return errorCount;
}

}  // namespace

CorrectionOutcome correctRamp(DensityList& densityArray) {
    if (densityArray.size() < 2) {
        return {};
    }
    const DensityList measured = densityArray;
    std::int32_t maxErrorCount = fixEnds(densityArray);
    // Interior values can only lie strictly between their neighbours when the first value is
    // below the last; otherwise the passes would never end.
    const bool canRise = densityArray.front() < densityArray.back();
    bool atRest = false;
    for (int pass = 0; canRise && !atRest && pass < kMaxCorrectionPasses; ++pass) {
        const std::int32_t errorCount = relaxOnePass(densityArray);
        maxErrorCount = std::max(maxErrorCount, errorCount);
        atRest = errorCount == 0;
    }
    if (!atRest) {
        densityArray = measured;
        return {CorrectionStatus::LeftAsMeasured, maxErrorCount};
    }
    return {maxErrorCount > 0 ? CorrectionStatus::Corrected : CorrectionStatus::InOrder,
            maxErrorCount};
}

std::optional<std::string> correctionLabel(const CorrectionOutcome& outcome) {
    switch (outcome.status) {
        case CorrectionStatus::LeftAsMeasured:
            return std::string(messages::kRampLeftAsMeasured);
        case CorrectionStatus::Corrected:
            return std::string(messages::kErrorsCorrectedPrefix) +
                   std::to_string(outcome.maxErrorCount);
        case CorrectionStatus::InOrder:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> autoCorrectInks(InkDensities& inks) {
    std::optional<std::string> label;
    for (const Ink ink : kCurvesFileInks) {
        if (auto said = correctionLabel(correctRamp(inks[ink]))) {
            label = std::move(said);
        }
    }
    return label;
}

}  // namespace quendal
