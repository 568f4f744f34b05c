#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "curves/ink_densities.h"
#include "text/text_list.h"

namespace quendal {

/// A row is read back with at most this many characters; the rest is cut off before splitting.
inline constexpr std::size_t kMaxRowCharacters = 4096;

/// Density files always write readings with a full stop, whatever the user's locale.
inline constexpr std::string_view kReadingDecimalSeparator = ".";

/// The density of one data row: the mean of its words 2 to 5 (D_RED, D_GREEN, D_BLUE, D_VIS),
/// summed and divided in extended precision. Nothing when a word is missing or not a number.
std::optional<double> rowDensity(std::string_view row);

/// Appends one density per data row after the first BEGIN_DATA line to the list of the ink
/// whose block the row lies in: black, cyan, magenta, yellow, `patchCount` / 4 rows each.
/// Stops at the first row that cannot be read and returns false; the lists keep what was
/// appended before it.
bool extractInkDensities(const TextList& densityText, std::int32_t patchCount,
                         DensityList& cyanArray, DensityList& magentaArray,
                         DensityList& yellowArray, DensityList& blackArray);

}  // namespace quendal
