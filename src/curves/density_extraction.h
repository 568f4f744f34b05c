#pragma once

#include <cstddef>
#include <string_view>

#include "curves/row_fields.h"
#include "input/problem.h"

namespace quendal {

/// Density files always write readings with a full stop, whatever the user's locale.
inline constexpr std::string_view kReadingDecimalSeparator = ".";

/// The four readings of the data row at `lineNumber` (counted from 1): its words 2 to 5 (D_RED,
/// D_GREEN, D_BLUE, D_VIS). Refused, with the line, the column and what is wrong, when a word is
/// missing or not a number, or when one of them is not the whole of its field: a reading that
/// does not stand in its column is never taken for another's.
Result<RowReadings> readRowReadings(std::string_view row, std::size_t lineNumber);

/// A row's density: the mean of its four readings, summed and divided in extended precision.
double densityOfReadings(const RowReadings& readings);

/// The density of the data row at `lineNumber`, refused as readRowReadings refuses the row.
Result<double> readRowDensity(std::string_view row, std::size_t lineNumber);

/// The sample name of a data row: its second field, empty when it has none.
std::string_view sampleNameOf(std::string_view row);

}  // namespace quendal
