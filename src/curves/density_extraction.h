#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "curves/ink_densities.h"
#include "input/problem.h"
#include "text/text_list.h"

namespace quendal {

/// Density files always write readings with a full stop, whatever the user's locale.
inline constexpr std::string_view kReadingDecimalSeparator = ".";

/// The density of the data row at `lineNumber` (counted from 1): the mean of its words 2 to 5
/// (D_RED, D_GREEN, D_BLUE, D_VIS), summed and divided in extended precision. Refused, with the
/// line, the column and what is wrong, when a word is missing or not a number, or when one of
/// them is not the whole of its field: a reading that does not stand in its column is never
/// taken for another's.
Result<double> readRowDensity(std::string_view row, std::size_t lineNumber);

/// One density per data row after the first BEGIN_DATA line (`dataStart`), in the list of the
/// ink whose block the row lies in: black, cyan, magenta, yellow, `patchCount` / 4 rows each.
/// Stops at the first row that cannot be read; the problem then shows two boxes, the row's
/// "Density (input) file error." and the build's "Density (input) calculation error." for the
/// ramp left short, and disables the build button.
Result<InkDensities> extractInkDensities(const TextList& densityText, std::int64_t dataStart,
                                         std::int32_t patchCount);

}  // namespace quendal
