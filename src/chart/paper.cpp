#include "chart/paper.h"

#include <algorithm>
#include <cmath>

#include "text/ascii_case.h"

namespace quendal::chart {
namespace {

// ISO 216 and ANSI sizes. 6 mm along every edge is beyond the unprinted border of office lasers
// (about 4.2 mm) and of inkjets in their normal mode (3 to 5 mm), so nothing is cut off.
constexpr double kUnprintableMm = 6.0;
constexpr Paper kPapers[] = {
    {"A4", 210.0, 297.0, kUnprintableMm},
    {"Letter", 215.9, 279.4, kUnprintableMm},
    {"A3", 297.0, 420.0, kUnprintableMm},
};

}  // namespace

std::optional<Paper> paperNamed(std::string_view name) {
    for (const Paper& paper : kPapers) {
        if (sameLetters(paper.name, name)) {
            return paper;
        }
    }
    return std::nullopt;
}

std::string_view defaultPaperName(double localeWidthMm, double localeHeightMm) {
    // glibc's LC_PAPER gives whole millimetres: 216 x 279 for Letter.
    const bool letter =
        std::abs(localeWidthMm - 215.9) < 1.0 && std::abs(localeHeightMm - 279.4) < 1.0;
    return letter ? "Letter" : "A4";
}

}  // namespace quendal::chart
