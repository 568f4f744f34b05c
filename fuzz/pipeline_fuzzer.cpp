// A whole conversion: bytes, lines, patch count, ink densities, auto-correction, curves file.
#include <algorithm>
#include <cstdint>
#include <string>

#include "curves/auto_correction.h"
#include "curves/density_extraction.h"
#include "fuzz_support.h"
#include "input/patch_count.h"
#include "output/curves_file.h"
#include "text/number_text.h"
#include "text/text_file.h"

namespace {

using namespace quendal;

bool strictlyRising(const DensityList& list) {
    return std::adjacent_find(list.begin(), list.end(),
                              [](double a, double b) { return !(a < b); }) == list.end();
}

void checkCorrection(DensityList& ramp, bool keepCorrection) {
    DensityList corrected = ramp;
    const CorrectionOutcome outcome = correctRamp(corrected);
    switch (outcome.status) {
        case CorrectionStatus::InOrder:
            QUENDAL_FUZZ_CHECK(outcome.maxErrorCount == 0);
            QUENDAL_FUZZ_CHECK(corrected == ramp && strictlyRising(ramp));
            break;
        case CorrectionStatus::Corrected:
            QUENDAL_FUZZ_CHECK(outcome.maxErrorCount > 0);
            QUENDAL_FUZZ_CHECK(strictlyRising(corrected));
            break;
        case CorrectionStatus::LeftAsMeasured:
            QUENDAL_FUZZ_CHECK(corrected == ramp);
            break;
    }
    if (keepCorrection) {
        ramp = corrected;
    }
}

}  // namespace

// Selector bits 0-4 as in fuzz_support.h; bit 5: Auto Correct; bit 6: a comma locale.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::splitInput(data, size);
    const bool autoCorrect = (input.selector & 0x20) != 0;
    const LocaleSettings locale{fuzz::ansiCharset(input.selector),
                                (input.selector & 0x40) != 0 ? "," : "."};

    TextList densityText;
    try {
        densityText = splitLines(
            decodeText(input.bytes, fuzz::chosenEncoding(input.selector), locale.charset));
    } catch (const TextDecodeError&) {
        return 0;
    }

    const std::int32_t patchCount = detectPatchCount(densityText);
    if (patchCount == 0) {
        return 0;
    }
    const std::int32_t iSets = patchCount / kInkCount;
    QUENDAL_FUZZ_CHECK(patchCount % kInkCount == 0);
    QUENDAL_FUZZ_CHECK(std::find(kPatchesPerInkCandidates.begin(), kPatchesPerInkCandidates.end(),
                                 iSets) != kPatchesPerInkCandidates.end());

    InkDensities inks;
    const bool extracted =
        extractInkDensities(densityText, patchCount, inks.cyanArray, inks.magentaArray,
                            inks.yellowArray, inks.blackArray);
    const auto ramps = {&inks.blackArray, &inks.cyanArray, &inks.magentaArray, &inks.yellowArray};
    for (DensityList* ramp : ramps) {
        QUENDAL_FUZZ_CHECK(ramp->size() <= static_cast<std::size_t>(iSets));
        if (extracted) {
            QUENDAL_FUZZ_CHECK(ramp->size() == static_cast<std::size_t>(iSets));
        }
    }
    if (!extracted) {
        return 0;
    }
    for (DensityList* ramp : ramps) {
        checkCorrection(*ramp, autoCorrect);
    }

    const TextList contents = buildCurveSections(inks, iSets, locale.decimalSeparator);
    QUENDAL_FUZZ_CHECK(contents.size() == 4 * (static_cast<std::size_t>(iSets) + 1));
    QUENDAL_FUZZ_CHECK(contents.front() == std::string("cyan ").append(std::to_string(iSets)));

    // What is saved loads back as the same lines.
    const std::string bytes = textFileBytes(contents, locale);
    QUENDAL_FUZZ_CHECK(splitLines(decodeText(bytes, std::nullopt, locale.charset)) == contents);
    return 0;
}
