// Reading back a calibration curves file (its layout at the head of curves_file.cpp): the
// sections in any order, each the same steps, as a lab keeps last month's file to compare with.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "curves/step_ladder.h"
#include "output/curves_file.h"
#include "text/ascii_case.h"
#include "text/number_text.h"

namespace quendal {
namespace {

// A section longer than this is no curves file: the device scale has 256 values.
constexpr std::int32_t kMostSteps = 4096;
// Fractions written with six decimals agree within this across the sections.
constexpr double kFractionSlack = 1e-6;

// The words are views into `line` and hold only as long as its text does; a line of blanks gives
// an empty list.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = line.find_first_of(" \t", start);
        words.push_back(line.substr(start, end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

std::optional<Ink> inkOfWord(std::string_view word) {
    for (const Ink ink : kCurvesFileInks) {
        if (sameLetters(word, inkWord(ink))) {
            return ink;
        }
    }
    return std::nullopt;
}

// from_chars stops at the first character it cannot use, so its end is checked too: "12x" stops
// after 12 and gives nothing, as does a number beyond 32 bits. A minus sign is read, so the range
// is left to the caller.
std::optional<std::int32_t> wholeOf(std::string_view word) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

struct SectionHeader {
    Ink ink = Ink::Cyan;
    std::int32_t steps = 0;
};

// Judges the form only: a step count out of range still makes a header here, and read() refuses it
// with a message of its own.
std::optional<SectionHeader> headerOf(std::string_view line) {
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.size() != 2) {
        return std::nullopt;
    }
    const std::optional<Ink> ink = inkOfWord(words[0]);
    const std::optional<std::int32_t> steps = wholeOf(words[1]);
    if (!ink || !steps) {
        return std::nullopt;
    }
    return SectionHeader{*ink, *steps};
}

// Reads the sections, one state a line: a header, then its steps.
class SectionReader {
  public:
    SectionReader(const TextList& lines, std::string_view separator)
        : lines_(lines), separator_(separator) {}

    // Each turn finds a header, checks it, has readSteps take the lines below it and jumps past
    // them; the first fault ends the read. The sections are moved out at the end, so a reader
    // serves one call.
    Result<CurveSections> read() {
        PerInk<bool> seen{};
        std::size_t at = 0;
        bool first = true;
        while ((at = nextLine(at)) < lines_.size()) {
            const std::optional<SectionHeader> header = headerOf(lines_[at]);
            if (!header) {
                return fault(at, "\"" + std::string(lines_[at]) +
                                     "\" is no section header (an ink and its steps)");
            }
            if (header->steps < 2 || header->steps > kMostSteps) {
                return fault(at, std::to_string(header->steps) + " steps cannot make a curve");
            }
            // readSteps appends, so a second section of an ink would lengthen its density list
            // beyond the ladder.
            if (seen[header->ink]) {
                return fault(at, "a second " + std::string(inkWord(header->ink)) + " section");
            }
            // Checked before readSteps, which looks up the first section's step at the same index
            // and would run past the ladder in a longer section.
            if (!first && header->steps != static_cast<std::int32_t>(sections_.ladder.size())) {
                return fault(at, std::to_string(header->steps) +
                                     " steps where the first section has " +
                                     std::to_string(sections_.ladder.size()));
            }
            seen[header->ink] = true;
            if (std::optional<Problem> problem = readSteps(*header, at, first)) {
                return std::move(*problem);
            }
            // A header at index 0 with 3 steps has them at 1 to 3, so the search goes on at 4.
            at += static_cast<std::size_t>(header->steps) + 1;
            first = false;
        }
        for (const Ink ink : kCurvesFileInks) {
            if (!seen[ink]) {
                return fault(lines_.size(), "no " + std::string(inkWord(ink)) + " section");
            }
        }
        // Comes last, since the later sections are held against the fractions as the first section
        // gave them.
        takeExactLadder();
        return std::move(sections_);
    }

  private:
    // The fractions are written rounded to six decimals: where the steps are those this program
    // writes, their exact coverages compare step by step without resampling.
    void takeExactLadder() {
        // All or nothing: one step that differs leaves the whole ladder as read. A coverage of 1/3
        // written as 0.333333 is about 3.3e-7 off, within the slack, and so gets its exact value
        // back.
        const auto steps = static_cast<std::int32_t>(sections_.ladder.size());
        const std::vector<LadderStep> exact = buildLadder(steps);
        for (std::size_t p = 0; p < exact.size(); ++p) {
            if (exact[p].hexSets != sections_.ladder[p].hexSets ||
                std::abs(exact[p].hexPercent - sections_.ladder[p].hexPercent) > kFractionSlack) {
                return;
            }
        }
        sections_.ladder = exact;
    }

    std::size_t nextLine(std::size_t at) const {
        while (at < lines_.size() && wordsOf(lines_[at]).empty()) {
            ++at;
        }
        return at;
    }

    // Turns an index from 0 into a line number from 1. An index past the end, as for a missing
    // section, names the last line: index 10 of 10 lines gives 10. Without any lines it gives 1.
    Problem fault(std::size_t index, std::string what) const {
        return problemOf(
            messages::kCalibrationFileReadError,
            {std::min(index, lines_.size() - (lines_.empty() ? 0 : 1)) + 1, {}, std::move(what)},
            BuildButton::Keep);
    }

    // The regional separator goes first, then the full stop, so a file written with either one
    // reads.
    std::optional<double> realOf(std::string_view word) const {
        if (std::optional<double> value = parseReal(word, separator_)) {
            return value;
        }
        return parseReal(word, ".");
    }

    // Gives nothing on success. The first section fills the ladder, the later ones are only
    // compared with it; densities are appended as they are read, and read() drops them all on a
    // fault.
    std::optional<Problem> readSteps(const SectionHeader& header, std::size_t headerAt,
                                     bool first) {
        DensityList& densities = sections_.densities[header.ink];
        for (std::int32_t p = 0; p < header.steps; ++p) {
            const std::size_t at = headerAt + 1 + static_cast<std::size_t>(p);
            // Reached only at the end of the text. A section cut short by the next header fails
            // below instead, as a header has two words and a step three; so does a blank line
            // between steps.
            if (at >= lines_.size()) {
                return fault(at, "the " + std::string(inkWord(header.ink)) +
                                     " section ends after " + std::to_string(p) + " of its " +
                                     std::to_string(header.steps) + " steps");
            }
            const std::vector<std::string_view> words = wordsOf(lines_[at]);
            const std::optional<double> fraction =
                words.size() == 3 ? realOf(words[0]) : std::nullopt;
            const std::optional<double> density =
                words.size() == 3 ? realOf(words[1]) : std::nullopt;
            const std::optional<std::int32_t> device =
                words.size() == 3 ? wholeOf(words[2]) : std::nullopt;
            if (!fraction || !density || !device || !std::isfinite(*density)) {
                return fault(
                    at, "\"" + std::string(lines_[at]) +
                            "\" is no step (a coverage fraction, a density and a device value)");
            }
            // Starting from -1 lets a first fraction of 0 count as rising.
            const double previous =
                p == 0 ? -1.0
                       : static_cast<double>(
                             sections_.ladder[static_cast<std::size_t>(p - 1)].hexPercent);
            if (first && (!(*fraction > previous) || *fraction > 1.0 + kFractionSlack)) {
                return fault(at, "the coverage fraction " + std::string(words[0]) +
                                     " does not rise from the step before to at most 1");
            }
            if (first) {
                sections_.ladder.push_back({*device, static_cast<float>(*fraction)});
            } else {
                const LadderStep& step = sections_.ladder[static_cast<std::size_t>(p)];
                // The ladder holds floats: 0.7 comes back as about 0.69999999, so the fractions
                // are compared within the slack, while the device values must be equal.
                if (std::abs(*fraction - step.hexPercent) > kFractionSlack ||
                    *device != step.hexSets) {
                    return fault(at, "step " + std::to_string(p + 1) +
                                         " lies elsewhere than in the first section");
                }
            }
            densities.push_back(*density);
        }
        return std::nullopt;
    }

    const TextList& lines_;
    std::string_view separator_;
    CurveSections sections_;
};

}  // namespace

// The first line that is not blank decides alone. A file with a good header and faulty steps is
// thus taken for a curves file, and readCurveSections then names the faulty line.
bool looksLikeCurveSections(const TextList& lines) {
    for (const std::string_view line : lines) {
        if (!wordsOf(line).empty()) {
            return headerOf(line).has_value();
        }
    }
    return false;
}

Result<CurveSections> readCurveSections(const TextList& lines, std::string_view decimalSeparator) {
    return SectionReader(lines, decimalSeparator).read();
}

}  // namespace quendal
