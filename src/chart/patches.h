#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "text/problem.h"

namespace quendal::chart {

enum class PatchInk { Paper, Cyan, Magenta, Yellow, Black };

/// One patch: one ink at a coverage in percent, or bare paper (coverage 0).
struct Patch {
    PatchInk ink = PatchInk::Paper;
    double percent = 0.0;
    friend bool operator==(const Patch&, const Patch&) = default;
};

/// Paper patches every chart carries besides those that fill its strips.
inline constexpr int kPaperPatches = 4;

/// Neighbours in a strip, and a strip's ends beside the paper lead-in and run-out, differ by at
/// least this much (see patchDifference), so that a strip reader finds every edge.
inline constexpr double kLeastNeighbourDifference = 20.0;

/// The four single-ink ramps at the coverages of the curves file's steps for `steps` patches
/// per ink (cyan, magenta, yellow, black, each from its lightest), then `paper` paper patches.
std::vector<Patch> rampPatches(std::int32_t steps, int paper);

/// How far apart two patches read: the coverage difference for one ink, otherwise the two
/// coverages together (paper counts as no coverage).
double patchDifference(const Patch& a, const Patch& b);

/// `patches` reordered from `seed` into consecutive strips of `stripLengths`, so that an uneven
/// page does not fall on one ink, with every pair of neighbours and each strip's ends against
/// paper at least kLeastNeighbourDifference apart. The same seed gives the same order. Patches
/// as rampPatches lists them (each ink's together, lightest first) take time in n log n; any
/// other list is taken too, in more time. A problem when no such order is found (the lengths
/// leave too little room), or when the strips do not hold the patches.
Result<std::vector<Patch>> orderPatches(const std::vector<Patch>& patches,
                                        std::span<const int> stripLengths, std::uint64_t seed);

}  // namespace quendal::chart
