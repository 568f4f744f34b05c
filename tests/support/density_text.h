#pragma once

#include <cstdint>
#include <string>

#include "text/text_list.h"

namespace quendal::test {

/// Density of the data row `row` (0-based over all inks) in the texts made below: every reading
/// of a row is the same, so the row density is exactly this value.
double sampleDensity(int row);

/// A valid density text in memory: preamble, column header, BEGIN_DATA, `dataRows` rows whose
/// four readings are all `sampleDensity(row)`, END_DATA. Break one thing per test case.
TextList densityText(std::int32_t dataRows);

/// The same for four ramps of `perInk` patches.
inline TextList densityTextPerInk(std::int32_t perInk) {
    return densityText(perInk * 4);
}

/// A data row "ID<TAB>NAME<TAB>r<TAB>g<TAB>b<TAB>v" with readings in two decimals.
std::string dataRow(int id, const std::string& name, double red, double green, double blue,
                    double vis);

/// Index of a line in a text; fails the calling test when absent.
std::size_t lineIndex(const TextList& text, const std::string& line);

/// Joins lines with `lineEnd` after each.
std::string joinLines(const TextList& lines, const std::string& lineEnd);

}  // namespace quendal::test
