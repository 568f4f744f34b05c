#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace quendal {

/// The four readings of a patch: D_RED, D_GREEN, D_BLUE, D_VIS.
using Readings = std::array<double, 4>;

/// One level of a ramp with its readings, repeats averaged reading by reading.
struct RampLevel {
    double percent = 0.0;
    Readings readings{};
};

/// Collects patches into the four ramps (black, cyan, magenta, yellow): a patch of one ink at a
/// coverage, or paper, the 0% level of every ramp. Repeated levels are averaged.
class InkRamps {
  public:
    /// `ink` is 0 ... 3 (black, cyan, magenta, yellow), or none for paper.
    void add(std::optional<std::size_t> ink, double percent, const Readings& readings);

    /// The levels of one ink from the lowest coverage up.
    std::vector<RampLevel> levels(std::size_t ink) const;
    std::size_t levelCount(std::size_t ink) const;
    /// Patches that repeated a level already measured (paper counted once for all inks).
    std::size_t repeatsAveraged() const { return repeats_; }

  private:
    struct Sum {
        Readings readings{};
        std::size_t count = 0;
    };
    bool addTo(Sum& sum, const Readings& readings);

    std::array<std::map<double, Sum>, 4> inks_;
    Sum paper_;
    std::size_t repeats_ = 0;
};

}  // namespace quendal
