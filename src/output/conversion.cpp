#include "output/conversion.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "curves/auto_correction.h"
#include "curves/ink_extraction.h"
#include "curves/ramp_falls.h"
#include "curves/ramp_smoothing.h"
#include "input/density_file.h"
#include "input/patch_count.h"
#include "output/curves_file.h"

namespace quendal {
namespace {

// The steps the curves file holds: a longer list's extra values are never written.
InkDensities firstSteps(InkDensities inks, std::int32_t iSets) {
    for (DensityList& ramp : inks.values) {
        ramp.resize(static_cast<std::size_t>(iSets));
    }
    return inks;
}

// Smooths every ramp; says which were left as measured.
PerInk<bool> smoothInks(InkDensities& inks) {
    PerInk<bool> left{};
    for (const Ink ink : kCurvesFileInks) {
        left[ink] = smoothRamp(inks[ink]) == SmoothingStatus::LeftAsMeasured;
    }
    return left;
}

// The patches of the level measured at `coverage`, or of those on either side of it.
std::string patchesAt(double coverage, const std::vector<MeasuredLevel>& levels) {
    const auto above = std::ranges::find_if(
        levels, [&](const MeasuredLevel& level) { return level.coverage >= coverage; });
    const auto at = [&](auto level) {
        return level != levels.end() && std::abs(level->coverage - coverage) <= kStepSlack;
    };
    if (at(above)) {
        return above->patches;
    }
    if (above != levels.begin() && at(std::prev(above))) {
        return std::prev(above)->patches;
    }
    if (above != levels.begin() && above != levels.end() && !std::prev(above)->patches.empty() &&
        !above->patches.empty()) {
        return "between " + std::prev(above)->patches + " and " + above->patches;
    }
    return {};
}

// Where each step was measured. A text copied from a chart's patches has a level at every
// step's coverage on the ladder; a resampled one made step i of n at i / (n - 1), between the
// levels on either side.
std::vector<std::string> stepPatchesOf(const std::vector<LadderStep>& ladder,
                                       const std::vector<MeasuredLevel>& levels) {
    const bool copied = std::ranges::all_of(ladder, [&](const LadderStep& step) {
        return std::ranges::any_of(levels, [&](const MeasuredLevel& level) {
            return std::abs(level.coverage - step.hexPercent) <= kStepSlack;
        });
    });
    std::vector<std::string> patches;
    for (std::size_t p = 0; p < ladder.size(); ++p) {
        const double coverage =
            copied || ladder.size() < 2
                ? static_cast<double>(ladder[p].hexPercent)
                : static_cast<double>(p) / static_cast<double>(ladder.size() - 1);
        patches.push_back(patchesAt(coverage, levels));
    }
    return patches;
}

}  // namespace

Result<Conversion> buildCurves(const TextList& densityText, std::int32_t patchCount,
                               const ConversionOptions& options) {
    const Result<std::int64_t> dataStart = findDataStart(densityText);
    if (!dataStart) {
        return dataStart.problem();
    }
    const std::int32_t iSets = patchesPerInkOf(patchCount);
    if (iSets <= 0) {
        Problem problem = problemOf(messages::kIncorrectNumberOfPatches, {});
        // Say why when the text itself has no count; a lost count has no reason to give.
        if (const auto detected = detectPatchCount(densityText); !detected) {
            problem.boxes.front().where = detected.problem().first().where;
        }
        return problem;
    }
    Result<ExtractedInks> extracted = extractInkRamps(densityText, *dataStart, patchCount);
    if (!extracted) {
        return extracted.problem();
    }
    Conversion conversion;
    if (extracted->decimals == ReadingDecimals::Comma) {
        conversion.readingNotes.emplace_back(kDecimalCommaNote);
    }
    if (!extracted->note.empty()) {
        conversion.readingNotes.push_back(std::move(extracted->note));
    }
    conversion.patchCount = patchCount;
    InkDensities& measured = extracted->inks;
    InkDensities asBuilt = measured;
    std::optional<InkDensities> smoothed;
    PerInk<bool> leftUnsmoothed{};
    if (options.smooth) {
        leftUnsmoothed = smoothInks(asBuilt);
        smoothed = firstSteps(asBuilt, iSets);
    }
    if (options.autoCorrect) {
        conversion.correctionsLabel = autoCorrectInks(asBuilt);
    }
    conversion.curvesText = buildCurveSections(asBuilt, iSets, options.locale.decimalSeparator);
    conversion.curves = BuiltCurves{buildLadder(iSets),
                                    firstSteps(std::move(measured), iSets),
                                    firstSteps(std::move(asBuilt), iSets),
                                    options.autoCorrect,
                                    options.measuredLevels,
                                    std::move(smoothed),
                                    leftUnsmoothed,
                                    {}};
    if (options.measuredLevels) {
        for (const Ink ink : kCurvesFileInks) {
            conversion.curves.stepPatches[ink] =
                stepPatchesOf(conversion.curves.ladder, (*options.measuredLevels)[ink]);
        }
    }
    conversion.fallsWarning = fallsWarning(conversion.curves.asBuilt);
    return conversion;
}

Result<Conversion> convertDensityText(const TextList& densityText,
                                      const ConversionOptions& options) {
    const Result<std::int32_t> patchCount = detectPatchCount(densityText);
    if (!patchCount) {
        return patchCount.problem();
    }
    return buildCurves(densityText, *patchCount, options);
}

Result<Conversion> convert(std::string_view densityFileBytes, const ConversionOptions& options) {
    const Result<TextList> densityText =
        readDensityText(densityFileBytes, options.encoding, options.locale.charset);
    if (!densityText) {
        return densityText.problem();
    }
    return convertDensityText(*densityText, options);
}

}  // namespace quendal
