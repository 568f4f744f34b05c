#include "chart/instruments.h"

#include <algorithm>

#include "text/ascii_case.h"

namespace quendal::chart {
namespace {

// Figures by the needs of each class of instrument, from their makers' published patch minimums
// for scanning, rounded up so that a patch is read well inside its edges. Two published rules
// hold for all of them: in scanning mode a patch runs about twice the aperture along the strip
// (X-Rite's aperture table for the eXact: 8 mm patches for a 4 mm aperture in strips), and a
// strip reader needs clean paper before its first patch and after its last (X-Rite's DTP41 strip
// design note: half an inch before, two patches after).
constexpr Instrument kInstruments[] = {
    // Hand-guided strip spectrophotometers with a 4.5 mm aperture read along a ruler (the i1Pro
    // class): patches of at least 7 mm along the strip and 10 mm across in scanning mode, a paper
    // lead-in and run-out of about a centimetre, a ruler and backing board that clip the sheet
    // along its top edge and guide strips of up to about 30 cm; the reading software counts
    // patches per strip, so every strip is full.
    {"strip-4.5mm", "strip spectrophotometer, 4.5 mm aperture", 4.5, 8.0, 10.0, 2.0, 10.0, 10.0,
     300.0, 15.0, true},
    // The same class with an 8 mm aperture (i1Pro 3 Plus class): scanned patches of at least
    // 15 mm along and 16 mm across.
    {"strip-8mm", "strip spectrophotometer, 8 mm aperture", 8.0, 15.0, 16.0, 2.0, 15.0, 15.0, 300.0,
     15.0, true},
    // Hand-held instruments without a ruler that scan wide patches (ColorMunki class): patches
    // of about 20 mm along and 25 mm across, wide paper ends; read strip by strip as printed.
    {"handheld-wide", "hand-held spectrophotometer, wide patches", 8.0, 20.0, 25.0, 4.0, 20.0, 20.0,
     250.0, 10.0, false},
    // Scanning tables (i1iO class) move a 4.5 mm-aperture head over a free grid: 7 mm patches
    // need no gaps, lead-in or run-out, the table holds the sheet without a clip and reads rows
    // as long as the sheet is wide.
    {"scan-table", "scanning table, free grid", 4.5, 7.0, 7.0, 0.0, 0.0, 0.0, 420.0, 0.0, false},
};

}  // namespace

std::span<const Instrument> instruments() {
    return kInstruments;
}

std::optional<Instrument> instrumentNamed(std::string_view name) {
    for (const Instrument& instrument : kInstruments) {
        if (sameLetters(instrument.name, name)) {
            return instrument;
        }
    }
    return std::nullopt;
}

}  // namespace quendal::chart
