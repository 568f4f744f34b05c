#include "curves/ramp_falls.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quendal {

RampFalls rampFalls(std::span<const double> densities) {
    RampFalls falls;
    if (densities.empty()) {
        return falls;
    }
    double densest = densities.front();
    for (const double density : densities.subspan(1)) {
        const double below = densest - density;
        if (below > kReadingNoise) {
            ++falls.steps;
            falls.deepest = std::max(falls.deepest, below);
        }
        densest = std::max(densest, density);
    }
    return falls;
}

std::string fallsWarning(const InkDensities& inks) {
    std::string said;
    for (const Ink ink : kCurvesFileInks) {
        const RampFalls falls = rampFalls(inks[ink]);
        if (falls.steps == 0) {
            continue;
        }
        std::array<char, 32> deepest{};
        char* end = std::to_chars(deepest.data(), deepest.data() + deepest.size(), falls.deepest,
                                  std::chars_format::fixed, 3)
                        .ptr;
        said += (said.empty() ? "the " : "; the ") + std::string(inkWord(ink)) + " ramp falls at " +
                std::to_string(falls.steps) + " of " + std::to_string(inks[ink].size()) +
                " steps, up to " + std::string(deepest.data(), end) + " D below a lighter one";
    }
    if (said.empty()) {
        return said;
    }
    return said +
           ": more than reading noise explains, so check the measurement before these curves go "
           "to the RIP";
}

}  // namespace quendal
