#include "chart/patches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "curves/step_ladder.h"

namespace quendal::chart {
namespace {

constexpr PatchInk kInks[] = {PatchInk::Cyan, PatchInk::Magenta, PatchInk::Yellow, PatchInk::Black};
constexpr Patch kPaper{};
// Tries from further streams of the seed before giving up; one almost always does.
constexpr int kAttempts = 200;

bool apart(const Patch& a, const Patch& b) {
    return patchDifference(a, b) >= kLeastNeighbourDifference;
}

// Where each strip starts and ends along the whole order.
struct StripEnds {
    std::vector<bool> starts;
    std::vector<bool> ends;
};

Result<StripEnds> stripEndsOf(std::span<const int> lengths, std::size_t total) {
    std::size_t held = 0;
    for (const int length : lengths) {
        if (length < 0) {
            return failureOf("a strip cannot hold fewer than no patches");
        }
        held += static_cast<std::size_t>(length);
    }
    if (held != total) {
        return failureOf("the strips do not hold the patches");
    }
    StripEnds marks{std::vector<bool>(total), std::vector<bool>(total)};
    std::size_t at = 0;
    for (const int length : lengths) {
        if (length > 0) {
            marks.starts[at] = true;
            at += static_cast<std::size_t>(length);
            marks.ends[at - 1] = true;
        }
    }
    return marks;
}

// Positions [begin, end) within a run.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    [[nodiscard]] bool empty() const { return begin >= end; }
};

Span common(Span a, Span b) {
    return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

// A stretch of the patches, in the order given, of one ink and coverages that do not fall. Which
// of its patches lie apart from a given one is then one span of its lightest and one of its
// darkest, found by bisection: nothing needs to look at every patch left.
struct Run {
    PatchInk ink = PatchInk::Paper;
    std::vector<double> percents;
    std::span<const Patch> patches;
    Span lightestApart;  // from paper: those that may end a strip
    Span darkestApart;
};

// Runs break where the ink changes or the coverage falls (or is no number, which compares with
// nothing), so any list of patches is made of them; rampPatches' is five.
std::vector<Run> runsOf(const std::vector<Patch>& patches) {
    std::vector<Run> runs;
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= patches.size(); ++i) {
        const bool continues = i < patches.size() && patches[i].ink == patches[i - 1].ink &&
                               std::isfinite(patches[i].percent) &&
                               std::isfinite(patches[i - 1].percent) &&
                               patches[i].percent >= patches[i - 1].percent;
        if (!continues) {
            Run& run = runs.emplace_back();
            run.ink = patches[begin].ink;
            run.patches = std::span(patches).subspan(begin, i - begin);
            for (const Patch& patch : run.patches) {
                run.percents.push_back(patch.percent);
            }
            begin = i;
        }
    }
    return runs;
}

// std::partition_point, answering at once where the very first fails: from a patch of 20 % or
// more, every patch of another ink lies apart, and most places follow such a patch.
template <typename Holds>
const double* firstFailing(const double* first, const double* last, Holds holds) {
    if (first == last || !holds(*first)) {
        return first;
    }
    return std::partition_point(first + 1, last, holds);
}

// The patches of `run` apart from `other`: from another ink, the darkest down to where the two
// coverages together reach the least difference; of the same ink, those far enough below or
// above it. Each test is patchDifference's own.
std::pair<Span, Span> apartFrom(const Run& run, const Patch& other) {
    const double* const first = run.percents.data();
    const double* const last = first + run.percents.size();
    const auto at = [first](const double* it) { return static_cast<std::size_t>(it - first); };
    const auto apartAt = [&](double percent) { return apart(other, {run.ink, percent}); };
    const std::size_t size = run.percents.size();
    if (other.ink != run.ink) {
        const double* dark = firstFailing(first, last, [&](double p) { return !apartAt(p); });
        return {{0, 0}, {at(dark), size}};
    }
    const double* light =
        firstFailing(first, last, [&](double p) { return p < other.percent && apartAt(p); });
    const double* dark =
        firstFailing(first, last, [&](double p) { return !(p >= other.percent && apartAt(p)); });
    return {{0, at(light)}, {at(dark), size}};
}

// Which patches of a run are still to be placed, counted by position (a Fenwick tree).
class Unplaced {
  public:
    void reset(std::size_t size) {
        left_ = size;
        tree_.assign(size + 1, 0);
        for (std::size_t i = 1; i <= size; ++i) {
            ++tree_[i];
            if (const std::size_t parent = i + (i & (~i + 1)); parent <= size) {
                tree_[parent] += tree_[i];
            }
        }
        top_ = 1;
        while (top_ * 2 <= size) {
            top_ *= 2;
        }
    }
    // How many of the first `end` are unplaced.
    [[nodiscard]] std::size_t before(std::size_t end) const {
        std::size_t count = 0;
        for (; end > 0; end &= end - 1) {
            count += tree_[end];
        }
        return count;
    }
    [[nodiscard]] std::size_t in(Span span) const {
        if (span.empty()) {
            return 0;
        }
        return (span.end == tree_.size() - 1 ? left_ : before(span.end)) - before(span.begin);
    }
    void place(std::size_t at) {
        --left_;
        for (std::size_t i = at + 1; i < tree_.size(); i += i & (~i + 1)) {
            --tree_[i];
        }
    }
    // The position of the unplaced patch with `count` unplaced before it.
    [[nodiscard]] std::size_t find(std::size_t count) const {
        std::size_t at = 0;
        for (std::size_t step = top_; step > 0; step /= 2) {
            if (at + step < tree_.size() && tree_[at + step] <= count) {
                at += step;
                count -= tree_[at];
            }
        }
        return at;
    }

  private:
    std::vector<std::size_t> tree_;
    std::size_t top_ = 1;
    std::size_t left_ = 0;
};

// Spans of one run that fit the next place, in their order, and the two apart from the patch
// before, in which the light candidates lie.
struct Candidates {
    std::array<Span, 4> spans{};
    std::array<std::size_t, 4> counts{};
    std::size_t size = 0;
    std::pair<Span, Span> apart;
};

// One random order built patch by patch among those that fit; empty at a dead end. Every patch
// that fits is a candidate, in the order of the patches given; the random draws are those of
// picking among them by count and position, so that a seed gives the same order as ever.
class Ordering {
  public:
    Ordering(const std::vector<Patch>& patches, StripEnds ends)
        : patches_(patches),
          ends_(std::move(ends)),
          runs_(runsOf(patches)),
          unplaced_(runs_.size()),
          fitting_(runs_.size()) {
        for (Run& run : runs_) {
            std::tie(run.lightestApart, run.darkestApart) = apartFrom(run, kPaper);
        }
    }

    std::vector<Patch> tryOrder(std::mt19937_64& random) {
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            unplaced_[r].reset(runs_[r].patches.size());
        }
        std::vector<Patch> order;
        order.reserve(patches_.size());
        for (std::size_t at = 0; at < patches_.size(); ++at) {
            const Patch& before = ends_.starts[at] ? kPaper : order.back();
            const std::size_t fitting = findCandidates(before, ends_.ends[at]);
            if (fitting == 0) {
                return {};
            }
            const std::optional<std::pair<std::size_t, std::size_t>> picked =
                nth(fitting_, random() % fitting);
            if (!picked) {
                return {};  // as a dead end: the counts and the spans disagree
            }
            auto [run, place] = *picked;
            // Light patches are the hard ones to place: taken first when they fit, half the time
            // (none fits the end of a strip).
            if (random() % 2 == 0 && !ends_.ends[at]) {
                lightFirst(random, run, place);
            }
            unplaced_[run].place(place);
            order.push_back(runs_[run].patches[place]);
        }
        return order;
    }

  private:
    // Fills the spans of every run that may take the next place; how many patches they hold.
    std::size_t findCandidates(const Patch& before, bool endsStrip) {
        std::size_t total = 0;
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            const Run& run = runs_[r];
            Candidates& fitting = fitting_[r];
            fitting.apart = apartFrom(run, before);
            fitting.size = 0;
            for (const Span span : {fitting.apart.first, fitting.apart.second}) {
                if (endsStrip) {  // only patches apart from the paper after it
                    add(fitting, r, common(span, run.lightestApart));
                    add(fitting, r, common(span, run.darkestApart));
                } else {
                    add(fitting, r, span);
                }
            }
            for (std::size_t i = 0; i < fitting.size; ++i) {
                total += fitting.counts[i];
            }
        }
        return total;
    }

    void add(Candidates& candidates, std::size_t run, Span span) const {
        if (const std::size_t count = unplaced_[run].in(span); count > 0) {
            candidates.spans[candidates.size] = span;
            candidates.counts[candidates.size] = count;
            ++candidates.size;
        }
    }

    // The run and position of candidate `n`, counted in the order of the patches; none when
    // fewer are there than counted.
    std::optional<std::pair<std::size_t, std::size_t>> nth(
        const std::vector<Candidates>& candidates, std::size_t n) const {
        for (std::size_t r = 0; r < candidates.size(); ++r) {
            for (std::size_t i = 0; i < candidates[r].size; ++i) {
                if (n < candidates[r].counts[i]) {
                    const Unplaced& unplaced = unplaced_[r];
                    return std::pair(
                        r, unplaced.find(unplaced.before(candidates[r].spans[i].begin) + n));
                }
                n -= candidates[r].counts[i];
            }
        }
        return std::nullopt;
    }

    // Offers each light candidate in turn, taking it on a coin's throw.
    void lightFirst(std::mt19937_64& random, std::size_t& run, std::size_t& place) const {
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            const Span light{runs_[r].lightestApart.end, runs_[r].darkestApart.begin};
            for (const Span apart : {fitting_[r].apart.first, fitting_[r].apart.second}) {
                const Span span = common(apart, light);
                const Unplaced& unplaced = unplaced_[r];
                const std::size_t count = unplaced.in(span);
                const std::size_t unplacedBefore = count > 0 ? unplaced.before(span.begin) : 0;
                for (std::size_t k = 0; k < count; ++k) {
                    if (random() % 2 == 0) {
                        run = r;
                        place = unplaced.find(unplacedBefore + k);
                        return;
                    }
                }
            }
        }
    }

    const std::vector<Patch>& patches_;
    StripEnds ends_;
    std::vector<Run> runs_;
    std::vector<Unplaced> unplaced_;
    std::vector<Candidates> fitting_;
};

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
    Result<StripEnds> ends = stripEndsOf(stripLengths, patches.size());
    if (!ends) {
        return ends.problem();
    }
    Ordering ordering(patches, std::move(*ends));
    std::mt19937_64 random(seed);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<Patch> order = ordering.tryOrder(random);
        if (!order.empty() || patches.empty()) {
            return order;
        }
    }
    return failureOf("no order of the patches keeps every neighbour apart");
}

}  // namespace quendal::chart
