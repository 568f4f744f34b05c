#pragma once

#include <cstdint>
#include <string>

#include "curves/density_extraction.h"
#include "curves/ink_blocks.h"
#include "curves/ink_densities.h"
#include "input/problem.h"
#include "text/text_list.h"

namespace quendal {

/// The four ramps of a density text, and how their rows were found.
struct ExtractedInks {
    InkDensities inks;  // patches-per-ink densities each, lightest first
    InkBlocks blocks;   // where each ramp's rows lie
    std::string note;   // what the summary says when they were not read by position
    ReadingDecimals decimals = ReadingDecimals::FullStop;  // how the readings were read
};

/// The ramps of the data rows after the first BEGIN_DATA line (`dataStart`), each read from its
/// own block of rows, never across two:
/// - by position, `patchCount` / 4 rows an ink, black, cyan, magenta, yellow, rows beyond them
///   unread;
/// - by name, where the sample names show the blocks (blocksBySampleName), in any order;
/// - as four equal blocks of another length, where every row up to END_DATA reads and their
///   ramps fall at fewer steps than those by position: 84 rows are four ramps of 21, not four
///   of 17 with black's last steps leading cyan's.
/// A block of another length than the patches per ink is resampled to the ladder of that many
/// steps (the coverage the curves file gives each, step_ladder.h) with the monotone cubic, over
/// the coverages its names give (K0, K5, ... K100), else evenly spaced ones from 0 to 100 %.
/// Refused, disabling the build button: a row that cannot be read (the row's
/// "Density (input) file error.", then "Density (input) calculation error." for the ramp left
/// short), and a block whose readings rise as another coloured ink's do (one box naming the
/// block's first row). A text whose readings all write decimal commas (readingDecimalsOf) is
/// read so.
Result<ExtractedInks> extractInkRamps(const TextList& densityText, std::int64_t dataStart,
                                      std::int32_t patchCount);

/// The ramps alone, as extractInkRamps reads them; `decimalsRead`, when given, says how the
/// readings were read.
Result<InkDensities> extractInkDensities(const TextList& densityText, std::int64_t dataStart,
                                         std::int32_t patchCount,
                                         ReadingDecimals* decimalsRead = nullptr);

}  // namespace quendal
