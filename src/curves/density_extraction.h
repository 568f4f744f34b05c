#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "curves/row_fields.h"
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

/// The four readings of the data row at `lineNumber` (counted from 1): its words 2 to 5 (D_RED,
/// D_GREEN, D_BLUE, D_VIS). Refused, with the line, the column and what is wrong, when a word is
/// missing or not a number, or when one of them is not the whole of its field: a reading that
/// does not stand in its column is never taken for another's. `decimals` Comma reads each
/// reading field written with a decimal comma as its number.
Result<RowReadings> readRowReadings(std::string_view row, std::size_t lineNumber,
                                    ReadingDecimals decimals = ReadingDecimals::FullStop);

/// A row's density: the mean of its four readings, summed and divided in extended precision.
double densityOfReadings(const RowReadings& readings);

/// The density of the data row at `lineNumber`, refused as readRowReadings refuses the row.
Result<double> readRowDensity(std::string_view row, std::size_t lineNumber,
                              ReadingDecimals decimals = ReadingDecimals::FullStop);

/// The sample name of a data row: its second field, empty when it has none.
std::string_view sampleNameOf(std::string_view row);

}  // namespace quendal
