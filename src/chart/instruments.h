#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quendal::chart {

/// What an instrument needs of a chart, in millimetres. Strips run across the page, left to right.
struct Instrument {
    std::string_view name;
    std::string_view description;
    double apertureMm = 0.0;       // the measured spot
    double patchLengthMm = 0.0;    // a patch along the strip
    double stripWidthMm = 0.0;     // a patch across the strip
    double stripGapMm = 0.0;       // paper between neighbouring strips
    double leadInMm = 0.0;         // paper before the first patch, where the reader starts
    double runOutMm = 0.0;         // paper after the last patch, where it stops
    double longestStripMm = 0.0;   // lead-in, patches and run-out together at most this long
    double clipMarginMm = 0.0;     // kept free along the top edge, under the ruler's clip
    bool needsFullStrips = false;  // every strip holds the same number of patches
};

/// Every instrument a chart can be laid out for, the default first.
std::span<const Instrument> instruments();

/// The instrument of that name, in any letter case.
std::optional<Instrument> instrumentNamed(std::string_view name);

}  // namespace quendal::chart
