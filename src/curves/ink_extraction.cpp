#include "curves/ink_extraction.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "curves/density_extraction.h"
#include "curves/monotone_resampling.h"
#include "curves/ramp_falls.h"
#include "curves/step_ladder.h"
#include "input/density_file_markers.h"
#include "input/patch_count.h"

namespace quendal {
namespace {

constexpr double kFullCoverage = 100.0;

struct RowValues {
    RowReadings readings{};
    double density = 0.0;
};

// The data rows read so far, by their place after BEGIN_DATA.
using ReadRows = std::vector<std::optional<RowValues>>;

// A row that cannot be read leaves its ink's ramp short: the second box of a row failure says by
// how much.
Problem rowFailure(ContentProblem where, Ink ink, std::size_t read, std::size_t rows) {
    ProblemBox shortRamp{messages::kDensityCalculationError,
                         {0,
                          {},
                          "only " + std::to_string(read) + " of the " + std::to_string(rows) + " " +
                              std::string(inkWord(ink)) + " densities could be read"}};
    return {{ProblemBox{messages::kDensityFileError, std::move(where)}, std::move(shortRamp)},
            BuildButton::Disable};
}

std::size_t textIndexOf(std::int64_t dataStart, std::size_t row) {
    return static_cast<std::size_t>(dataStart + 1) + row;
}

// The rows between the data start and the first END_DATA; none when END_DATA does not follow.
std::size_t rowsBeforeEnd(const TextList& text, std::int64_t dataStart) {
    const std::int64_t end = indexOfLine(text, kEndDataLine);
    if (dataStart < 0 || end <= dataStart) {
        return 0;
    }
    return static_cast<std::size_t>(end - dataStart - 1);
}

std::size_t rowsOf(const InkBlocks& layout) {
    std::size_t rows = 0;
    for (const InkBlock& block : layout.blocks.values) {
        rows += block.rows;
    }
    return rows;
}

// Reads the rows of every block, in file order, stopping at the first that cannot be read.
std::optional<Problem> readBlocks(const TextList& text, std::int64_t dataStart,
                                  const InkBlocks& layout, ReadingDecimals decimals,
                                  ReadRows& rows) {
    for (const Ink ink : layout.fileOrder()) {
        const InkBlock& block = layout.blocks[ink];
        for (std::size_t k = 0; k < block.rows; ++k) {
            const std::size_t row = block.first + k;
            const std::size_t index = textIndexOf(dataStart, row);
            if (dataStart < 0 || index >= text.size()) {
                return rowFailure({0,
                                   {},
                                   "the text ends before data row " + std::to_string(row + 1) +
                                       " of " + std::to_string(rowsOf(layout))},
                                  ink, k, block.rows);
            }
            const Result<RowReadings> readings = readRowReadings(text[index], index + 1, decimals);
            if (!readings) {
                return rowFailure(readings.problem().first().where, ink, k, block.rows);
            }
            rows[row] = RowValues{*readings, densityOfReadings(*readings)};
        }
    }
    return std::nullopt;
}

// Whether the rows from `from` up to `end` all read; those that do are kept in `rows`.
bool readRest(const TextList& text, std::int64_t dataStart, std::size_t from, std::size_t end,
              ReadingDecimals decimals, ReadRows& rows) {
    for (std::size_t row = from; row < end; ++row) {
        const std::size_t index = textIndexOf(dataStart, row);
        const Result<RowReadings> readings = readRowReadings(text[index], index + 1, decimals);
        if (!readings) {
            return false;
        }
        rows[row] = RowValues{*readings, densityOfReadings(*readings)};
    }
    return true;
}

DensityList densitiesOf(const InkBlock& block, const ReadRows& rows) {
    DensityList densities;
    for (std::size_t row = block.first; row < block.first + block.rows; ++row) {
        densities.push_back(rows[row]->density);
    }
    return densities;
}

std::size_t fallingSteps(const InkBlocks& layout, const ReadRows& rows) {
    std::size_t steps = 0;
    for (const InkBlock& block : layout.blocks.values) {
        steps += rampFalls(densitiesOf(block, rows)).steps;
    }
    return steps;
}

// The first block whose readings rise as another coloured ink's, named by its first row and by
// what called it that ink: its rows' names, where they show `named`, else its place.
std::optional<Problem> readingsContradiction(const InkBlocks& layout,
                                             const std::optional<InkBlocks>& named,
                                             const ReadRows& rows,
                                             const std::vector<std::string_view>& names,
                                             std::int64_t dataStart) {
    for (const Ink ink : layout.fileOrder()) {
        const InkBlock& block = layout.blocks[ink];
        if (block.rows < 2) {
            continue;  // of a lost count: no ramp to tell
        }
        const std::optional<Ink> risingAs =
            inkRisingAs(rows[block.first]->readings, rows[block.first + block.rows - 1]->readings);
        if (!risingAs || *risingAs == ink) {
            continue;
        }
        const std::string read =
            named && named->blocks[ink] == block
                ? "the rows from here are named for " + std::string(inkWord(ink)) + " (\"" +
                      std::string(names[block.first]) + "\" ...)"
                : "the rows from here are read as the " + std::string(inkWord(ink)) +
                      " ramp (the blocks run black, cyan, magenta, yellow)";
        return problemOf(
            messages::kDensityFileError,
            {textIndexOf(dataStart, block.first) + 1,
             {},
             read + ", but their readings rise most in " + std::string(risingReadingOf(*risingAs)) +
                 ", as a " + std::string(inkWord(*risingAs)) + " ramp's do"});
    }
    return std::nullopt;
}

// The coverages of a block's rows, 0 to 1: those its names give where every row names one and
// they run from 0% to 100%, else evenly spaced.
std::vector<double> coveragesOf(const InkBlock& block, const std::vector<std::string_view>& names,
                                BlockReading reading) {
    std::vector<double> named;
    for (std::size_t row = block.first;
         reading == BlockReading::BySampleName && row < block.first + block.rows; ++row) {
        const std::optional<NamedInk> ink = inkOfSampleName(names[row]);
        if (!ink || !ink->percent ||
            (!named.empty() && *ink->percent / kFullCoverage <= named.back())) {
            break;
        }
        named.push_back(*ink->percent / kFullCoverage);
    }
    if (named.size() == block.rows && named.front() == 0.0 && named.back() == 1.0) {
        return named;
    }
    std::vector<double> even;
    for (std::size_t k = 0; k < block.rows; ++k) {
        even.push_back(static_cast<double>(k) / static_cast<double>(block.rows - 1));
    }
    return even;
}

Result<DensityList> rampOf(const InkBlock& block, const ReadRows& rows,
                           const std::vector<std::string_view>& names, BlockReading reading,
                           std::int32_t iSets) {
    DensityList densities = densitiesOf(block, rows);
    if (reading == BlockReading::ByPosition || block.rows == static_cast<std::size_t>(iSets)) {
        return densities;
    }
    // Each step at the coverage the curves file gives it.
    std::vector<double> steps;
    for (const LadderStep& step : buildLadder(iSets)) {
        steps.push_back(static_cast<double>(step.hexPercent));
    }
    return resampleMonotone(coveragesOf(block, names, reading), densities, steps);
}

// The ramps with the readings' decimals written as `decimals` says.
Result<ExtractedInks> extractWith(const TextList& densityText, std::int64_t dataStart,
                                  std::int32_t patchCount, ReadingDecimals decimals) {
    const std::int32_t iSets = patchesPerInkOf(patchCount);
    if (iSets <= 0) {
        return problemOf(messages::kDensityFileError, {0, {}, "no patch count was found"});
    }
    const std::size_t available = rowsBeforeEnd(densityText, dataStart);
    std::vector<std::string_view> names;
    for (std::size_t row = 0; row < available; ++row) {
        names.push_back(sampleNameOf(densityText[textIndexOf(dataStart, row)]));
    }
    const auto counted = static_cast<std::size_t>(patchCount);
    // A count the detection cannot give (a lost one) is read by position alone.
    const bool detectable = counted == kInkCount * static_cast<std::size_t>(iSets) &&
                            static_cast<std::size_t>(iSets) >= kMonotoneCurveMinimumPoints;
    const InkBlocks byPosition = blocksByPosition(iSets, counted);
    ReadRows rows(std::max(available, counted));
    if (std::optional<Problem> failed =
            readBlocks(densityText, dataStart, byPosition, decimals, rows)) {
        return std::move(*failed);
    }
    InkBlocks layout = byPosition;
    // The names decide unless their blocks fall more than those by position: a row misnamed
    // does not move a ramp's rows into another's.
    const std::optional<InkBlocks> named =
        detectable ? blocksBySampleName(names) : std::optional<InkBlocks>();
    if (named && named->blocks != byPosition.blocks) {
        if (std::optional<Problem> failed =
                readBlocks(densityText, dataStart, *named, decimals, rows)) {
            return std::move(*failed);
        }
        if (fallingSteps(*named, rows) <= fallingSteps(byPosition, rows)) {
            layout = *named;
        }
    }
    if (detectable && layout.reading == BlockReading::ByPosition && available > counted &&
        available % kInkCount == 0 &&
        readRest(densityText, dataStart, counted, available, decimals, rows)) {
        const InkBlocks equal = equalBlocks(available);
        if (fallingSteps(equal, rows) < fallingSteps(layout, rows)) {
            layout = equal;
        }
    }
    if (std::optional<Problem> contradiction =
            readingsContradiction(layout, named, rows, names, dataStart)) {
        return std::move(*contradiction);
    }
    ExtractedInks extracted{{}, layout, blocksNote(layout, iSets), decimals};
    for (const Ink ink : kDensityFileInks) {
        Result<DensityList> ramp = rampOf(layout.blocks[ink], rows, names, layout.reading, iSets);
        if (!ramp) {
            return ramp.problem();
        }
        extracted.inks[ink] = std::move(*ramp);
    }
    return extracted;
}

}  // namespace

Result<ExtractedInks> extractInkRamps(const TextList& densityText, std::int64_t dataStart,
                                      std::int32_t patchCount) {
    Result<ExtractedInks> extracted =
        extractWith(densityText, dataStart, patchCount, ReadingDecimals::FullStop);
    // Only a text that fails is looked at whole: a plain one is read once.
    if (!extracted &&
        readingDecimalsOf(densityText, dataStart, patchCount) == ReadingDecimals::Comma) {
        return extractWith(densityText, dataStart, patchCount, ReadingDecimals::Comma);
    }
    return extracted;
}

Result<InkDensities> extractInkDensities(const TextList& densityText, std::int64_t dataStart,
                                         std::int32_t patchCount, ReadingDecimals* decimalsRead) {
    Result<ExtractedInks> extracted = extractInkRamps(densityText, dataStart, patchCount);
    if (!extracted) {
        return extracted.problem();
    }
    if (decimalsRead != nullptr) {
        *decimalsRead = extracted->decimals;
    }
    return std::move(extracted->inks);
}

}  // namespace quendal
