#include "output/curves_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iterator>

#include "output/step_ladder.h"
#include "text/number_text.h"

namespace quendal {
namespace {

// Fixed-size copies below write up to this many bytes from where a piece starts.
constexpr std::size_t kBlockBytes = 16;

// How the reals of a step line are written.
struct LineFormat {
    int fractionDecimals;
    int densityDecimals;
    std::string_view decimalSeparator;
};

// A short text kept at the front of a block of fixed size, so that it is copied by one copy of
// that size, which needs no call; what the block writes past the text is written over next.
class ShortPiece {
  public:
    ShortPiece() = default;

    // Takes the `size` characters at `text`, which has at least a block's bytes to read.
    ShortPiece(const char* text, std::size_t size) : size_(size) {
        std::memcpy(block_.data(), text, kBlockBytes);
    }

    bool fits() const { return size_ <= kBlockBytes; }

    // Copies the text to `out`, which has a block's room; returns where the text ends.
    char* copyTo(char* out) const {
        std::memcpy(out, block_.data(), kBlockBytes);
        return out + size_;
    }

  private:
    std::array<char, kBlockBytes> block_{};
    std::size_t size_ = 0;
};

// What a step line holds around its density: the coverage fraction and a blank before it, a
// blank and the step value after. The same in all four sections, so made once per step, each
// written into a buffer and taken into its block by one fixed-size copy, without a string.
struct StepPieces {
    ShortPiece before;
    ShortPiece after;

    StepPieces(const LadderStep& step, int fractionDecimals, std::string_view decimalSeparator) {
        char text[kShortFixedBytes + kBlockBytes]{};
        if (char* end = writeFixed(text, step.hexPercent, fractionDecimals, decimalSeparator)) {
            *end++ = ' ';
            before = ShortPiece(text, static_cast<std::size_t>(end - text));
        } else {
            before = ShortPiece(text, kBlockBytes + 1);  // too long: the general way
        }
        text[0] = ' ';
        const auto [end, error] = std::to_chars(text + 1, std::end(text), step.hexSets);
        after = ShortPiece(text, static_cast<std::size_t>(end - text));
    }

    bool fit() const { return before.fits() && after.fits(); }
};

// The file's lines written one after another straight into one buffer, which then becomes the
// list whole: no line is built elsewhere and copied.
class LineBuffer {
  public:
    LineBuffer(std::size_t lines, std::size_t chars) : chars_(chars, '\0') { ends_.reserve(lines); }

    // Where the next line goes, with room for `size` characters and the block a fixed-size copy
    // may write past them.
    char* room(std::size_t size) {
        const std::size_t needed = used_ + size + kBlockBytes;
        if (needed > chars_.size()) {
            chars_.resize(std::max(needed, 2 * chars_.size()));
        }
        return chars_.data() + used_;
    }

    // Ends the line at `end`, within the room last given.
    void endLine(const char* end) {
        used_ = static_cast<std::size_t>(end - chars_.data());
        ends_.push_back(used_);
    }

    void addLine(std::string_view line) {
        char* const out = room(line.size());
        std::memcpy(out, line.data(), line.size());
        endLine(out + line.size());
    }

    TextList finish() && {
        chars_.resize(used_);
        return TextList::fromLineEnds(std::move(chars_), std::move(ends_));
    }

  private:
    std::string chars_;
    std::size_t used_ = 0;
    std::vector<std::size_t> ends_;
};

// Adds the step line "fraction density value", written where it is kept when its pieces are
// short, as they are but for a long regional separator or a density only the long way writes.
void addStepLine(LineBuffer& lines, const LadderStep& step, const StepPieces& pieces,
                 double density, const LineFormat& format) {
    constexpr std::size_t kShortLineRoom = kBlockBytes + kShortFixedBytes + kBlockBytes;
    if (pieces.fit()) {
        char* const out = lines.room(kShortLineRoom);
        if (char* numberEnd = writeFixed(pieces.before.copyTo(out), density, format.densityDecimals,
                                         format.decimalSeparator)) {
            lines.endLine(pieces.after.copyTo(numberEnd));
            return;
        }
    }
    std::string line;
    appendFixed(line, step.hexPercent, format.fractionDecimals, format.decimalSeparator);
    line += ' ';
    appendFixed(line, density, format.densityDecimals, format.decimalSeparator);
    line += ' ';
    line += std::to_string(step.hexSets);
    lines.addLine(line);
}

}  // namespace

TextList buildCurveSections(const InkDensities& inks, std::int32_t iSets,
                            std::string_view decimalSeparator) {
    const std::array<NamedRamp, 4> sections = rampsInFileOrder(inks);
    const std::vector<LadderStep> ladder = buildLadder(iSets);
    const LineFormat format{patternDecimals(kFractionPattern), patternDecimals(kDensityPattern),
                            decimalSeparator};
    std::vector<StepPieces> stepPieces;
    stepPieces.reserve(ladder.size());
    for (const LadderStep& step : ladder) {
        stepPieces.emplace_back(step, format.fractionDecimals, decimalSeparator);
    }
    // Room for every step line as densities make it ("0.003906 1.234 255"), so that the
    // buffer is sized once; longer lines still fit, after growing.
    constexpr std::size_t kStepLineLength = 20;
    const std::size_t lineCount = sections.size() * (ladder.size() + 1);
    LineBuffer lines(lineCount, lineCount * kStepLineLength);
    for (const auto& [ink, densities] : sections) {
        lines.addLine(std::string(ink) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            addStepLine(lines, ladder[p], stepPieces[p], densities->at(p), format);
        }
    }
    return std::move(lines).finish();
}

}  // namespace quendal
