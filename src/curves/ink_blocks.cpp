#include "curves/ink_blocks.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "curves/monotone_resampling.h"

namespace quendal {
namespace {

// A reading rises clearly when it gains this much from the lightest patch to the densest.
constexpr double kClearRise = 0.1;
// A coloured ink's own reading rises at least this many times as much as the next one.
constexpr double kOwnReadingLead = 1.3;
constexpr double kFullCoverage = 100.0;

constexpr PerInk<char> kInkLetters = {{'k', 'c', 'm', 'y'}};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithWord(std::string_view name, std::string_view word) {
    return name.size() >= word.size() &&
           std::equal(word.begin(), word.end(), name.begin(),
                      [](char w, char n) { return w == lowerAscii(n); });
}

// The coverage written after the ink: "50", "_6.25", " 100%"; none for anything else.
std::optional<double> percentAfter(std::string_view rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(" _-"), rest.size()));
    if (rest.ends_with('%')) {
        rest.remove_suffix(1);
    }
    if (rest.empty() || rest.find_first_not_of("0123456789.") != std::string_view::npos) {
        return std::nullopt;
    }
    double percent = 0.0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), percent);
    if (error != std::errc() || end != rest.data() + rest.size() || percent > kFullCoverage) {
        return std::nullopt;
    }
    return percent;
}

std::optional<NamedInk> namedAfter(Ink ink, std::string_view rest) {
    if (!rest.empty() && isAsciiLetter(rest.front())) {
        return std::nullopt;  // "Cyanotype", "Mid": another word
    }
    return NamedInk{ink, percentAfter(rest)};
}

struct Run {
    Ink ink;
    std::size_t first;
    std::size_t rows;
};

// The runs of rows naming one ink each, every ink once; none where a row before the fourth run
// names no ink. The rows after the fourth run's last are left to the caller.
std::optional<std::vector<Run>> inkRuns(std::span<const std::string_view> names) {
    std::vector<Run> runs;
    for (std::size_t row = 0; row < names.size(); ++row) {
        const std::optional<NamedInk> named = inkOfSampleName(names[row]);
        if (runs.size() == kInkCount && (!named || named->ink != runs.back().ink)) {
            break;
        }
        if (!named) {
            return std::nullopt;
        }
        if (!runs.empty() && runs.back().ink == named->ink) {
            ++runs.back().rows;
            continue;
        }
        if (std::ranges::any_of(runs, [&](const Run& run) { return run.ink == named->ink; })) {
            return std::nullopt;
        }
        runs.push_back({named->ink, row, 1});
    }
    if (runs.size() != kInkCount) {
        return std::nullopt;
    }
    return runs;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    }
    return text;
}

}  // namespace

std::optional<NamedInk> inkOfSampleName(std::string_view name) {
    for (const Ink ink : kDensityFileInks) {
        if (startsWithWord(name, inkWord(ink))) {
            return namedAfter(ink, name.substr(inkWord(ink).size()));
        }
    }
    for (const Ink ink : kDensityFileInks) {
        if (!name.empty() && lowerAscii(name.front()) == kInkLetters[ink]) {
            return namedAfter(ink, name.substr(1));
        }
    }
    return std::nullopt;
}

std::array<Ink, kInkCount> InkBlocks::fileOrder() const {
    std::array<Ink, kInkCount> order = kDensityFileInks;
    std::ranges::stable_sort(order,
                             [this](Ink a, Ink b) { return blocks[a].first < blocks[b].first; });
    return order;
}

InkBlocks blocksByPosition(std::int32_t perInk, std::size_t rows) {
    InkBlocks layout;
    const auto block = static_cast<std::size_t>(std::max(perInk, 0));
    for (std::size_t k = 0; k < kInkCount; ++k) {
        const std::size_t first = std::min(k * block, rows);
        const std::size_t end = k + 1 == kInkCount ? rows : std::min(first + block, rows);
        layout.blocks[kDensityFileInks[k]] = {first, end - first};
    }
    return layout;
}

InkBlocks equalBlocks(std::size_t rows) {
    InkBlocks layout = blocksByPosition(static_cast<std::int32_t>(rows / kInkCount), rows);
    layout.reading = BlockReading::EqualBlocks;
    return layout;
}

std::optional<InkBlocks> blocksBySampleName(std::span<const std::string_view> names) {
    std::optional<std::vector<Run>> runs = inkRuns(names);
    if (!runs) {
        return std::nullopt;
    }
    std::size_t longestOther = 0;
    for (std::size_t k = 0; k + 1 < runs->size(); ++k) {
        longestOther = std::max(longestOther, (*runs)[k].rows);
    }
    // The blocks are of equal length: the last takes the rows after it up to that length, so a
    // last row named otherwise (an accent the character set lost) stays in it, and rows beyond
    // stay unread.
    runs->back().rows = std::min(names.size() - runs->back().first, longestOther);
    InkBlocks layout;
    layout.reading = BlockReading::BySampleName;
    for (const Run& run : *runs) {
        if (run.rows < kMonotoneCurveMinimumPoints) {
            return std::nullopt;
        }
        layout.blocks[run.ink] = {run.first, run.rows};
    }
    return layout;
}

std::optional<Ink> inkRisingAs(const RowReadings& lightest, const RowReadings& densest) {
    constexpr std::array<Ink, 3> kOwnReadingInks = {Ink::Cyan, Ink::Magenta, Ink::Yellow};
    std::array<double, 3> rises{};
    for (std::size_t i = 0; i < rises.size(); ++i) {
        rises[i] = densest[i] - lightest[i];
    }
    const auto most = static_cast<std::size_t>(std::ranges::max_element(rises) - rises.begin());
    double next = 0.0;
    for (std::size_t i = 0; i < rises.size(); ++i) {
        if (i != most) {
            next = std::max(next, rises[i]);
        }
    }
    if (rises[most] < kClearRise || rises[most] < kOwnReadingLead * next) {
        return std::nullopt;
    }
    return kOwnReadingInks[most];
}

std::string_view risingReadingOf(Ink ink) {
    switch (ink) {
        case Ink::Cyan:
            return "D_RED";
        case Ink::Magenta:
            return "D_GREEN";
        case Ink::Yellow:
            return "D_BLUE";
        case Ink::Black:
            break;
    }
    return "D_VIS";
}

std::string blocksNote(const InkBlocks& layout, std::int32_t perInk) {
    if (layout.reading == BlockReading::ByPosition) {
        return {};
    }
    const std::array<Ink, kInkCount> order = layout.fileOrder();
    std::vector<std::string> inks;
    std::vector<std::string> lengths;
    for (const Ink ink : order) {
        inks.emplace_back(inkWord(ink));
        lengths.push_back(std::to_string(layout.blocks[ink].rows));
    }
    std::vector<std::string> said;
    if (layout.reading == BlockReading::BySampleName) {
        said.push_back(order == kDensityFileInks
                           ? "Ramps read by their sample names"
                           : "Ramps read by their sample names, in the file's order " +
                                 joined(inks));
    }
    const bool allEqual = std::ranges::all_of(lengths, [&](auto& l) { return l == lengths[0]; });
    const std::string steps = std::to_string(perInk);
    if (!allEqual) {
        said.push_back("ramps of " + joined(lengths) + " steps (" + joined(inks) +
                       "), resampled to " + steps);
    } else if (lengths[0] != steps) {
        said.push_back(std::to_string(kInkCount) + " ramps of " + lengths[0] +
                       " steps, resampled to " + steps);
    }
    std::string note;
    for (const std::string& part : said) {
        note += (note.empty() ? "" : "; ") + part;
    }
    return note;
}

}  // namespace quendal
