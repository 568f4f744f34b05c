#include "chart/patches.h"

#include <random>

#include "curves/step_ladder.h"

namespace quendal::chart {
namespace {

constexpr PatchInk kInks[] = {PatchInk::Cyan, PatchInk::Magenta, PatchInk::Yellow, PatchInk::Black};
constexpr Patch kPaper{};
// Tries from further streams of the seed before giving up; one almost always does.
constexpr int kAttempts = 200;

class Strips {
  public:
    explicit Strips(std::span<const int> lengths) : lengths_(lengths) {}
    // Whether position `at` of the whole order starts or ends a strip.
    [[nodiscard]] bool startsStrip(std::size_t at) const { return offsetInStrip(at) == 0; }
    [[nodiscard]] bool endsStrip(std::size_t at) const {
        return offsetInStrip(at + 1) == 0 || at + 1 == total();
    }
    [[nodiscard]] std::size_t total() const {
        std::size_t sum = 0;
        for (const int length : lengths_) {
            sum += static_cast<std::size_t>(length);
        }
        return sum;
    }

  private:
    [[nodiscard]] std::size_t offsetInStrip(std::size_t at) const {
        for (const int length : lengths_) {
            if (at < static_cast<std::size_t>(length)) {
                return at;
            }
            at -= static_cast<std::size_t>(length);
        }
        return at;
    }
    std::span<const int> lengths_;
};

bool apart(const Patch& a, const Patch& b) {
    return patchDifference(a, b) >= kLeastNeighbourDifference;
}

// One random order built patch by patch among those that fit; empty at a dead end.
std::vector<Patch> tryOrder(std::vector<Patch> left, const Strips& strips,
                            std::mt19937_64& random) {
    std::vector<Patch> order;
    order.reserve(left.size());
    std::vector<std::size_t> fitting;
    for (std::size_t at = 0; at < strips.total(); ++at) {
        const Patch& before = strips.startsStrip(at) ? kPaper : order.back();
        const bool ends = strips.endsStrip(at);
        fitting.clear();
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (apart(before, left[i]) && (!ends || apart(left[i], kPaper))) {
                fitting.push_back(i);
            }
        }
        if (fitting.empty()) {
            return {};
        }
        // Light patches are the hard ones to place: taken first when they fit, half the time.
        std::size_t pick = fitting[random() % fitting.size()];
        if (random() % 2 == 0) {
            for (const std::size_t i : fitting) {
                if (!apart(left[i], kPaper) && random() % 2 == 0) {
                    pick = i;
                    break;
                }
            }
        }
        order.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return order;
}

}  // namespace

std::vector<Patch> rampPatches(std::int32_t steps, int paper) {
    std::vector<Patch> patches;
    const std::vector<LadderStep> ladder = buildLadder(steps);
    for (const PatchInk ink : kInks) {
        for (const LadderStep& step : ladder) {
            // The coverage as the curves file computes it, in percent: exact in binary.
            const double percent = (kDeviceLevels - step.hexSets) * 100.0 / kDeviceLevels;
            patches.push_back({ink, percent});
        }
    }
    patches.insert(patches.end(), static_cast<std::size_t>(paper), kPaper);
    return patches;
}

double patchDifference(const Patch& a, const Patch& b) {
    if (a.ink == b.ink) {
        return a.percent > b.percent ? a.percent - b.percent : b.percent - a.percent;
    }
    return a.percent + b.percent;
}

Result<std::vector<Patch>> orderPatches(const std::vector<Patch>& patches,
                                        std::span<const int> stripLengths, std::uint64_t seed) {
    const Strips strips(stripLengths);
    if (strips.total() != patches.size()) {
        return failureOf("the strips do not hold the patches");
    }
    std::mt19937_64 random(seed);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<Patch> order = tryOrder(patches, strips, random);
        if (!order.empty() || patches.empty()) {
            return order;
        }
    }
    return failureOf("no order of the patches keeps every neighbour apart");
}

}  // namespace quendal::chart
