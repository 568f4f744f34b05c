#include "chart/patches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_requests.h"
#include "chart/layout.h"
#include "input/patch_count.h"

namespace quendal::chart {
namespace {

// The order as it was first written: every patch left is looked at for every place, so that it
// takes time in the square of the patches. orderPatches must give its very order for every seed.
namespace reference {

constexpr Patch kPaper{};
constexpr int kAttempts = 200;

bool apart(const Patch& a, const Patch& b) {
    return patchDifference(a, b) >= kLeastNeighbourDifference;
}

class Strips {
  public:
    explicit Strips(std::span<const int> lengths) : lengths_(lengths) {}
    bool startsStrip(std::size_t at) const { return offsetInStrip(at) == 0; }
    bool endsStrip(std::size_t at) const { return offsetInStrip(at + 1) == 0 || at + 1 == total(); }
    std::size_t total() const {
        std::size_t sum = 0;
        for (const int length : lengths_) {
            sum += static_cast<std::size_t>(length);
        }
        return sum;
    }

  private:
    std::size_t offsetInStrip(std::size_t at) const {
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

std::vector<Patch> tryOrder(std::vector<Patch> left, const Strips& strips,
                            std::mt19937_64& random) {
    std::vector<Patch> order;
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

// Its order, or nothing where it finds none.
std::optional<std::vector<Patch>> orderPatches(const std::vector<Patch>& patches,
                                               std::span<const int> stripLengths,
                                               std::uint64_t seed) {
    const Strips strips(stripLengths);
    std::mt19937_64 random(seed);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<Patch> order = tryOrder(patches, strips, random);
        if (!order.empty() || patches.empty()) {
            return order;
        }
    }
    return std::nullopt;
}

}  // namespace reference

std::optional<std::vector<Patch>> ordered(const std::vector<Patch>& patches,
                                          const std::vector<int>& lengths, std::uint64_t seed) {
    Result<std::vector<Patch>> order = orderPatches(patches, lengths, seed);
    if (!order) {
        return std::nullopt;
    }
    return std::move(*order);
}

// The lengths of the strips the layout gives a chart.
std::vector<int> stripLengthsOf(const ChartLayout& layout) {
    std::vector<int> lengths;
    std::string letter;
    for (const PlacedPatch& placed : layout.patches) {
        const std::string strip =
            placed.location.substr(0, placed.location.find_first_of("0123456789"));
        if (lengths.empty() || strip != letter) {
            lengths.push_back(0);
            letter = strip;
        }
        ++lengths.back();
    }
    return lengths;
}

TEST(OrderPatches, EveryChartHasTheOrderItAlwaysHadForItsSeed) {
    for (const std::int32_t steps : kPatchesPerInkCandidates) {
        for (const Instrument& instrument : instruments()) {
            const std::vector<int> lengths = stripLengthsOf(
                layOutChart(testRequest(instrument.name, "A4", static_cast<std::int32_t>(steps)))
                    .value());
            // Instruments that read whole strips have the last filled up with paper.
            std::vector<Patch> patches = rampPatches(steps, kPaperPatches);
            patches.resize(
                static_cast<std::size_t>(std::accumulate(lengths.begin(), lengths.end(), 0)));
            // Few seeds for the slow reference on the long ramps.
            const std::uint64_t seeds = steps <= 65 ? 6 : 2;
            for (std::uint64_t seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(std::string(instrument.name) + ", " + std::to_string(steps) +
                             " steps, seed " + std::to_string(seed));
                const auto expected = reference::orderPatches(patches, lengths, seed * 7919);
                ASSERT_TRUE(expected.has_value());
                EXPECT_EQ(orderPatches(patches, lengths, seed * 7919), *expected);
            }
        }
    }
}

// Patches in any order and strips of any length, dead ends and orders that cannot be found
// included: the same answer as the reference's, patch for patch.
TEST(OrderPatches, AnyPatchesInAnyStripsAsTheReferenceOrdersThem) {
    std::mt19937_64 random(20270104);
    const PatchInk inks[] = {PatchInk::Paper, PatchInk::Cyan, PatchInk::Magenta, PatchInk::Yellow,
                             PatchInk::Black};
    std::map<bool, int> found;
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::vector<Patch> patches(random() % 32);
        const bool sorted = trial % 2 == 0;  // runs of one ink, lightest first, as ramps come
        for (std::size_t i = 0; i < patches.size(); ++i) {
            const PatchInk ink = sorted ? inks[i * 5 / patches.size()] : inks[random() % 5];
            // Coarse coverages, so that some are equal and some exactly 20 apart.
            patches[i] = {ink,
                          ink == PatchInk::Paper ? 0.0 : 2.5 * static_cast<double>(random() % 41)};
        }
        if (sorted) {
            std::stable_sort(patches.begin(), patches.end(), [](const Patch& a, const Patch& b) {
                return a.ink < b.ink || (a.ink == b.ink && a.percent < b.percent);
            });
        }
        std::vector<int> lengths;
        for (std::size_t left = patches.size(); left > 0;) {
            const std::size_t length = std::min<std::size_t>(left, random() % 9);
            lengths.push_back(static_cast<int>(length));  // an empty strip now and then
            left -= length;
        }
        const std::uint64_t seed = random();
        const auto expected = reference::orderPatches(patches, lengths, seed);
        EXPECT_EQ(ordered(patches, lengths, seed), expected);
        ++found[expected.has_value()];
    }
    // Both kinds of answer were put to the test.
    EXPECT_GT(found[true], 20);
    EXPECT_GT(found[false], 20);
}

TEST(OrderPatches, StripsThatDoNotHoldThePatchesAreRefused) {
    const std::vector<Patch> patches = rampPatches(17, kPaperPatches);
    const int total = static_cast<int>(patches.size());
    for (const std::vector<int>& lengths : {std::vector<int>{total - 1}, std::vector<int>{total, 1},
                                            std::vector<int>{-1, total + 1}}) {
        EXPECT_FALSE(orderPatches(patches, lengths, 1));
    }
}

}  // namespace
}  // namespace quendal::chart
