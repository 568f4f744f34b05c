#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/ink.h"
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

/// The D_RED, D_GREEN, D_BLUE, D_VIS of `ink` printed at `fraction` (0 ... 1) of coverage:
/// paper, then a dot-gain curve up to the solid's readings of a measured inkjet (cyan reads most
/// in D_RED, magenta in D_GREEN, yellow in D_BLUE, black alike in all four).
std::array<double, 4> inkReadings(Ink ink, double fraction);

/// The mean of those readings: the row density of that patch.
double inkDensity(Ink ink, double fraction);

/// Four ink ramps as a lab's density file holds them.
struct InkRamps {
    int steps = 21;  // evenly spaced from 0 to 100 %
    std::array<Ink, 4> order = kDensityFileInks;
    bool inkNames = true;  // K0, K5, ... K100 (the percent in two decimals at most); else P1 ...
    std::vector<std::string> trailingRows;  // whole rows after the ramps
};

/// The density text of those ramps, readings in four decimals.
TextList inkRampsText(const InkRamps& ramps);

/// Index of a line in a text; fails the calling test when absent.
std::size_t lineIndex(const TextList& text, const std::string& line);

/// Joins lines with `lineEnd` after each.
std::string joinLines(const TextList& lines, const std::string& lineEnd);

}  // namespace quendal::test
