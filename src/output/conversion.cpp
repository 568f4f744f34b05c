#include "output/conversion.h"

#include <utility>

#include "curves/auto_correction.h"
#include "curves/ink_extraction.h"
#include "curves/ramp_falls.h"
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
    if (options.autoCorrect) {
        conversion.correctionsLabel = autoCorrectInks(asBuilt);
    }
    conversion.curvesText = buildCurveSections(asBuilt, iSets, options.locale.decimalSeparator);
    conversion.curves = BuiltCurves{buildLadder(iSets), firstSteps(std::move(measured), iSets),
                                    firstSteps(std::move(asBuilt), iSets), options.autoCorrect,
                                    options.measuredLevels};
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
