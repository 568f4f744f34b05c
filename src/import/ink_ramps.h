#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/ink.h"

namespace quendal {

/// The four readings of a patch: D_RED, D_GREEN, D_BLUE, D_VIS.
using Readings = std::array<double, 4>;

/// The mean of a patch's four readings: the one density the curves file takes of it.
inline double meanOf(const Readings& readings) {
    return (readings[0] + readings[1] + readings[2] + readings[3]) / 4.0;
}

/// One level of a ramp with its readings, repeats averaged reading by reading.
struct RampLevel {
    double percent = 0.0;
    Readings readings{};
    /// Where the patches of this level lie on the printed chart ("C5"), as the template or the
    /// file names them, in the file's order; empty where nothing names them.
    std::vector<std::string> patches;
};

/// Collects patches into the four ramps: a patch of one ink at a coverage, or paper, the 0% level
/// of every ramp. Repeated levels are averaged.
class InkRamps {
  public:
    /// `ink` is none for paper; `patch` names where the patch lies on the chart (may be empty).
    void add(std::optional<Ink> ink, double percent, const Readings& readings,
             std::string_view patch = {});

    /// The levels of one ink from the lowest coverage up.
    std::vector<RampLevel> levels(Ink ink) const;
    std::size_t levelCount(Ink ink) const;
    /// Patches that repeated a level already measured (paper counted once for all inks).
    std::size_t repeatsAveraged() const { return repeats_; }

  private:
    struct Sum {
        Readings readings{};
        std::size_t count = 0;
        std::vector<std::string> patches;
    };
    bool addTo(Sum& sum, const Readings& readings);

    PerInk<std::map<double, Sum>> inks_;
    Sum paper_;
    std::size_t repeats_ = 0;
};

}  // namespace quendal
