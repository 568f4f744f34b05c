#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "curves/ink_densities.h"
#include "input/problem.h"
#include "text/text_list.h"

namespace quendal {

/// Density files write readings with a full stop, whatever the user's locale.
inline constexpr std::string_view kReadingDecimalSeparator = ".";

/// How the readings of a density text write their decimals: with a full stop, or, as a
/// spreadsheet saves a density file under a comma locale, with a comma in every decimal reading.
enum class ReadingDecimals { FullStop, Comma };

/// What the summary says of a density text read with decimal commas.
inline constexpr std::string_view kDecimalCommaNote =
    "Decimal separator: comma, as the file writes its numbers";

/// Comma where the reading fields (D_RED ... D_VIS, told apart by the header's tabs or by blanks)
/// of the `patchCount` data rows after `dataStart` write decimal commas and none writes a
/// decimal full stop; otherwise FullStop, and a comma reading is refused where it is read.
ReadingDecimals readingDecimalsOf(const TextList& densityText, std::int64_t dataStart,
                                  std::int32_t patchCount);

/// The density of the data row at `lineNumber` (counted from 1): the mean of its words 2 to 5
/// (D_RED, D_GREEN, D_BLUE, D_VIS), summed and divided in extended precision. Refused, with the
/// line, the column and what is wrong, when a word is missing or not a number, or when one of
/// them is not the whole of its field: a reading that does not stand in its column is never
/// taken for another's.
/// `decimals` Comma reads each reading field written with a decimal comma as its number.
Result<double> readRowDensity(std::string_view row, std::size_t lineNumber,
                              ReadingDecimals decimals = ReadingDecimals::FullStop);

/// One density per data row after the first BEGIN_DATA line (`dataStart`), in the list of the
/// ink whose block the row lies in: black, cyan, magenta, yellow, `patchCount` / 4 rows each.
/// Stops at the first row that cannot be read; the problem then shows two boxes, the row's
/// "Density (input) file error." and the build's "Density (input) calculation error." for the
/// ramp left short, and disables the build button. A text whose readings all write decimal
/// commas (readingDecimalsOf) is read so; `decimalsRead`, when given, says how it was read.
Result<InkDensities> extractInkDensities(const TextList& densityText, std::int64_t dataStart,
                                         std::int32_t patchCount,
                                         ReadingDecimals* decimalsRead = nullptr);

}  // namespace quendal
