#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "curves/ink_densities.h"
#include "curves/row_fields.h"
#include "input/content_problem.h"
#include "text/text_list.h"

namespace quendal {

/// Density files always write readings with a full stop, whatever the user's locale.
inline constexpr std::string_view kReadingDecimalSeparator = ".";

/// The density of one data row: the mean of its words 2 to 5 (D_RED, D_GREEN, D_BLUE, D_VIS),
/// summed and divided in extended precision. Nothing when a word is missing or not a number,
/// or when one of them is not the whole of its field (firstFields, wordFillsField): a reading
/// that does not stand in its column is never taken for another's. Plain rows are read by
/// plainRowDensity, every other by generalRowDensity.
std::optional<double> rowDensity(std::string_view row);

/// The word-by-word way alone, which rowDensity takes for every row that plainRowDensity
/// leaves; it reads plain rows too, to the same double.
std::optional<double> generalRowDensity(std::string_view row);

/// Why rowDensity refuses `row`, found at line `lineNumber` (counted from 1). Only for a row it
/// refuses.
ContentProblem rowProblem(std::string_view row, std::size_t lineNumber);

/// Appends one density per data row after the first BEGIN_DATA line to the list of the ink
/// whose block the row lies in: black, cyan, magenta, yellow, `patchCount` / 4 rows each.
/// Stops at the first row that cannot be read and returns false, saying why in `problem` when
/// given; the lists keep what was appended before it.
bool extractInkDensities(const TextList& densityText, std::int32_t patchCount,
                         DensityList& cyanArray, DensityList& magentaArray,
                         DensityList& yellowArray, DensityList& blackArray,
                         ContentProblem* problem = nullptr);

}  // namespace quendal
