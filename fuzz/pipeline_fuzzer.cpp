// A whole conversion, convert() from bytes to curves, checked against its stages run one by one:
// lines, patch count, data start, every row's density, the ramps, auto-correction and the curves
// file. Both must agree on the result or on the problem that stopped it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "curves/auto_correction.h"
#include "curves/density_extraction.h"
#include "curves/ink_extraction.h"
#include "fuzz_support.h"
#include "input/density_file.h"
#include "input/patch_count.h"
#include "output/conversion.h"
#include "output/curves_file.h"
#include "text/text_file.h"

namespace {

using namespace quendal;

bool sameBox(const ProblemBox& a, const ProblemBox& b) {
    return a.message == b.message && a.where.line == b.where.line &&
           a.where.column == b.where.column && a.where.what == b.where.what &&
           a.namesItsFile == b.namesItsFile && a.style == b.style;
}

bool sameProblem(const Problem& a, const Problem& b) {
    return a.buildButton == b.buildButton &&
           std::equal(a.boxes.begin(), a.boxes.end(), b.boxes.begin(), b.boxes.end(), sameBox);
}

// The whole conversion stopped where the stage did, for the same reason.
void checkStoppedAs(const Result<Conversion>& whole, const Problem& stage) {
    QUENDAL_FUZZ_CHECK(!whole.ok());
    QUENDAL_FUZZ_CHECK(sameProblem(whole.problem(), stage));
}

bool strictlyRising(const DensityList& list) {
    return std::adjacent_find(list.begin(), list.end(),
                              [](double a, double b) { return !(a < b); }) == list.end();
}

// Corrects `ramp` as auto-correction does, checking the outcome; returns whether it changed.
bool checkCorrection(DensityList& ramp) {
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
    ramp = std::move(corrected);
    return outcome.status != CorrectionStatus::InOrder;
}

void checkPatchCount(std::int32_t patchCount) {
    QUENDAL_FUZZ_CHECK(patchCount % static_cast<std::int32_t>(kInkCount) == 0);
    QUENDAL_FUZZ_CHECK(std::find(kPatchesPerInkCandidates.begin(), kPatchesPerInkCandidates.end(),
                                 patchesPerInkOf(patchCount)) != kPatchesPerInkCandidates.end());
}

// A refused row is named by its line, and the extraction stops at the first one with the row's
// box and the short ramp's.
void checkRefusal(const Problem& refusal, std::size_t lineNumber,
                  const Result<InkDensities>& inks) {
    const ProblemBox& box = refusal.first();
    QUENDAL_FUZZ_CHECK(box.message == messages::kDensityFileError);
    QUENDAL_FUZZ_CHECK(box.where.line == lineNumber && !box.where.what.empty());
    QUENDAL_FUZZ_CHECK(!inks.ok());
    const Problem& stopped = inks.problem();
    QUENDAL_FUZZ_CHECK(stopped.boxes.size() == 2 && sameBox(stopped.boxes[0], box));
    QUENDAL_FUZZ_CHECK(stopped.boxes[1].message == messages::kDensityCalculationError);
    QUENDAL_FUZZ_CHECK(stopped.buildButton == BuildButton::Disable);
}

// A refusal after every row by position read: a row further on that the names put in a ramp,
// or a ramp whose readings rise as another ink's.
void checkLaterRefusal(const Problem& refusal, std::size_t lastPositionLine) {
    const ProblemBox& box = refusal.first();
    QUENDAL_FUZZ_CHECK(box.message == messages::kDensityFileError && box.where.line > 0);
    const bool contradiction = box.where.what.find("rise most in") != std::string::npos;
    QUENDAL_FUZZ_CHECK(contradiction
                           ? refusal.boxes.size() == 1
                           : refusal.boxes.size() == 2 && box.where.line > lastPositionLine);
}

// Each ramp read from its own block: by position, every row's density where it stands; from
// another block of its length, that block's densities; any other block is resampled to the
// patches per ink.
void checkBlocks(const TextList& densityText, std::int64_t dataStart, std::int32_t patchCount,
                 const ExtractedInks& extracted) {
    const auto iSets = static_cast<std::size_t>(patchesPerInkOf(patchCount));
    for (const Ink ink : kDensityFileInks) {
        const InkBlock& block = extracted.blocks.blocks[ink];
        const DensityList& ramp = extracted.inks[ink];
        QUENDAL_FUZZ_CHECK(extracted.blocks.reading == BlockReading::ByPosition ||
                           ramp.size() == iSets);
        if (block.rows != ramp.size()) {
            continue;
        }
        for (std::size_t k = 0; k < block.rows; ++k) {
            const std::size_t index = static_cast<std::size_t>(dataStart) + 1 + block.first + k;
            QUENDAL_FUZZ_CHECK(*readRowDensity(densityText[index], index + 1) == ramp[k]);
        }
    }
    QUENDAL_FUZZ_CHECK(extracted.note.empty() ==
                       (extracted.blocks.reading == BlockReading::ByPosition));
}

// Every data row by position read alone: a density that stands in its ink's ramp where the
// extraction put it, or a refusal that stopped the extraction there.
void checkRows(const TextList& densityText, std::int64_t dataStart, std::int32_t patchCount,
               const Result<ExtractedInks>& extracted) {
    const Result<InkDensities> inks =
        extracted ? Result<InkDensities>(extracted->inks) : extracted.problem();
    for (std::size_t row = 0; row < static_cast<std::size_t>(patchCount); ++row) {
        const std::size_t index = static_cast<std::size_t>(dataStart) + 1 + row;
        if (index >= densityText.size()) {
            QUENDAL_FUZZ_CHECK(!inks.ok() && inks.problem().first().where.line == 0);
            return;
        }
        const Result<double> density = readRowDensity(densityText[index], index + 1);
        if (!density) {
            checkRefusal(density.problem(), index + 1, inks);
            return;
        }
        QUENDAL_FUZZ_CHECK(std::isfinite(*density) && *density >= 0);
    }
    if (!extracted) {
        checkLaterRefusal(extracted.problem(), static_cast<std::size_t>(dataStart) + 1 +
                                                   static_cast<std::size_t>(patchCount));
        return;
    }
    checkBlocks(densityText, dataStart, patchCount, *extracted);
}

// The whole conversion's result is the stages' result.
void checkConversion(const Conversion& conversion, std::int32_t patchCount,
                     const InkDensities& measured, const ConversionOptions& options) {
    const std::int32_t iSets = patchesPerInkOf(patchCount);
    const auto steps = static_cast<std::size_t>(iSets);
    for (const DensityList& ramp : measured.values) {
        QUENDAL_FUZZ_CHECK(ramp.size() == steps);
    }
    QUENDAL_FUZZ_CHECK(conversion.patchCount == patchCount);
    QUENDAL_FUZZ_CHECK(conversion.curves.ladder.size() == steps);
    QUENDAL_FUZZ_CHECK(conversion.curves.measured == measured);
    QUENDAL_FUZZ_CHECK(conversion.curves.autoCorrected == options.autoCorrect);

    InkDensities asBuilt = measured;
    bool anyChanged = false;
    for (const Ink ink : kCurvesFileInks) {
        DensityList corrected = measured[ink];
        anyChanged = checkCorrection(corrected) || anyChanged;
        if (options.autoCorrect) {
            asBuilt[ink] = std::move(corrected);
        }
    }
    QUENDAL_FUZZ_CHECK(conversion.curves.asBuilt == asBuilt);
    QUENDAL_FUZZ_CHECK(conversion.correctionsLabel.has_value() ==
                       (options.autoCorrect && anyChanged));

    const TextList& text = conversion.curvesText;
    QUENDAL_FUZZ_CHECK(text == buildCurveSections(asBuilt, iSets, options.locale.decimalSeparator));
    QUENDAL_FUZZ_CHECK(text.size() == kInkCount * (steps + 1));
    QUENDAL_FUZZ_CHECK(text.front() == std::string("cyan ").append(std::to_string(iSets)));

    // What is saved loads back as the same lines.
    const std::string bytes = textFileBytes(text, options.locale);
    QUENDAL_FUZZ_CHECK(decodeTextLines(bytes, std::nullopt, options.locale.charset) == text);
}

}  // namespace

// Selector bits 0-4 as in fuzz_support.h; bit 5: Auto Correct; bit 6: a comma locale.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::splitInput(data, size);
    ConversionOptions options;
    options.autoCorrect = (input.selector & 0x20) != 0;
    options.locale =
        LocaleSettings{fuzz::ansiCharset(input.selector), (input.selector & 0x40) != 0 ? "," : "."};
    options.encoding = fuzz::chosenEncoding(input.selector);

    const Result<Conversion> whole = convert(input.bytes, options);

    const Result<TextList> densityText =
        readDensityText(input.bytes, options.encoding, options.locale.charset);
    if (!densityText) {
        QUENDAL_FUZZ_CHECK(densityText.problem().first().style == BoxStyle::Unexpected);
        checkStoppedAs(whole, densityText.problem());
        return 0;
    }
    const Result<std::int32_t> patchCount = detectPatchCount(*densityText);
    if (!patchCount) {
        QUENDAL_FUZZ_CHECK(patchCount.problem().first().message == messages::kDensityFileError);
        checkStoppedAs(whole, patchCount.problem());
        return 0;
    }
    checkPatchCount(*patchCount);
    const Result<std::int64_t> dataStart = findDataStart(*densityText);
    if (!dataStart) {
        checkStoppedAs(whole, dataStart.problem());
        return 0;
    }
    const Result<ExtractedInks> extracted = extractInkRamps(*densityText, *dataStart, *patchCount);
    checkRows(*densityText, *dataStart, *patchCount, extracted);
    if (!extracted) {
        checkStoppedAs(whole, extracted.problem());
        return 0;
    }
    QUENDAL_FUZZ_CHECK(whole.ok());
    QUENDAL_FUZZ_CHECK(extracted->note.empty() || (!whole->readingNotes.empty() &&
                                                   whole->readingNotes.back() == extracted->note));
    checkConversion(*whole, *patchCount, extracted->inks, options);
    return 0;
}
