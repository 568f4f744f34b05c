#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "curves/row_fields.h"
#include "input/ink.h"

namespace quendal {

/// The ink a sample name names: a leading K, C, M or Y not followed by a letter ("K0", "C_50",
/// "Y100%"), or the ink's word in any letter case ("Cyan 50%", "magenta25"), and the coverage in
/// percent that follows it, when a plain number does.
struct NamedInk {
    Ink ink = Ink::Black;
    std::optional<double> percent;
};
std::optional<NamedInk> inkOfSampleName(std::string_view name);

/// Where one ink's ramp lies among the data rows: its first row (0 is the row after BEGIN_DATA)
/// and how many rows it has, lightest first.
struct InkBlock {
    std::size_t first = 0;
    std::size_t rows = 0;

    bool operator==(const InkBlock&) const = default;
};

/// How the data rows were laid into the four ramps.
enum class BlockReading {
    ByPosition,    // patches-per-ink rows each, black, cyan, magenta, yellow
    EqualBlocks,   // four equal blocks of another length, in that order
    BySampleName,  // the blocks the sample names show, in the file's order
};

struct InkBlocks {
    PerInk<InkBlock> blocks;
    BlockReading reading = BlockReading::ByPosition;

    /// The inks in the order their blocks stand in the file.
    std::array<Ink, kInkCount> fileOrder() const;
};

/// `perInk` rows an ink, in the density file's order, over the first `rows` rows: the last
/// block ends with them.
InkBlocks blocksByPosition(std::int32_t perInk, std::size_t rows);

/// Four blocks of `rows` / 4 rows, in the density file's order.
InkBlocks equalBlocks(std::size_t rows);

/// The blocks the data rows' sample names show: four runs of rows, each naming one ink, every
/// ink once, every row before the last run naming one. The last block takes the rows after its
/// first up to the length of the longest other one, so a few trailing rows stay unread. None
/// where the names do not show four such blocks of at least four rows each.
std::optional<InkBlocks> blocksBySampleName(std::span<const std::string_view> names);

/// The coloured ink whose ramp rises as the readings from `lightest` to `densest` do: cyan in
/// D_RED, magenta in D_GREEN, yellow in D_BLUE, clearly more than in the other two. None where no
/// filter's reading stands out (black, or readings that do not tell).
std::optional<Ink> inkRisingAs(const RowReadings& lightest, const RowReadings& densest);

/// The name of the reading a coloured ink rises in: "D_RED" for cyan.
std::string_view risingReadingOf(Ink ink);

/// What the summary says of blocks not read by position, for ramps of `perInk` steps:
/// "4 ramps of 21 steps, resampled to 17"; empty for blocks read by position.
std::string blocksNote(const InkBlocks& blocks, std::int32_t perInk);

}  // namespace quendal
