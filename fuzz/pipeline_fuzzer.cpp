// A whole conversion: bytes, lines, patch count, ink densities, auto-correction, curves file.
#include <algorithm>
#include <cstdint>
#include <string>

#include "curves/auto_correction.h"
#include "curves/density_extraction.h"
#include "curves/plain_row.h"
#include "fuzz_support.h"
#include "input/density_file_markers.h"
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

// The fast row reader against the general one on every row the extraction reads: the same
// double for a row the fast one takes, the same answer for every row, and a reason for a refusal.
void checkRows(const TextList& densityText, std::int32_t patchCount) {
    const int beginData = indexOfLine(densityText, kBeginDataLine);
    for (std::int64_t i = beginData + 1;
         i <= beginData + patchCount && i < static_cast<std::int64_t>(densityText.size()); ++i) {
        const std::string_view row = densityText[static_cast<std::size_t>(i)];
        const auto general = generalRowDensity(row);
        double plain = 0.0;
        if (plainRowDensity(row, plain)) {
            QUENDAL_FUZZ_CHECK(general.has_value() && *general == plain);
        }
        const auto read = rowDensity(row);
        QUENDAL_FUZZ_CHECK(read.has_value() == general.has_value());
        if (read) {
            QUENDAL_FUZZ_CHECK(*read == *general);
        } else {
            const ContentProblem problem = rowProblem(row, static_cast<std::size_t>(i) + 1);
            QUENDAL_FUZZ_CHECK(problem.line == static_cast<std::size_t>(i) + 1);
            QUENDAL_FUZZ_CHECK(!problem.what.empty());
        }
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

    checkRows(densityText, patchCount);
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
