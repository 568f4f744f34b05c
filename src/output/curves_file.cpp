#include "output/curves_file.h"

#include <array>
#include <cstring>
#include <iterator>

#include "output/step_ladder.h"
#include "platform/number_text.h"

namespace quendal {
namespace {

// A short text kept at the end of a block of fixed size, so that it is copied by one copy of
// that size, which needs no call, and the block's unused front is then written over.
class ShortPiece {
  public:
    static constexpr std::size_t kBlockBytes = 16;

    explicit ShortPiece(std::string_view text) : size_(text.size()) {
        if (fits()) {
            std::memcpy(block_.data() + kBlockBytes - size_, text.data(), size_);
        }
    }

    bool fits() const { return size_ <= kBlockBytes; }

    // Copies the text to end just before `end`, which has a block's room before it; returns
    // where the text begins.
    char* copyBefore(char* end) const {
        std::memcpy(end - kBlockBytes, block_.data(), kBlockBytes);
        return end - size_;
    }

  private:
    std::array<char, kBlockBytes> block_{};
    std::size_t size_;
};

// What a step line holds around its density: the coverage fraction and a blank before it, a
// blank and the step value after. The same in all four sections, so made once per step.
struct StepText {
    std::string before;
    std::string after;
};

// Adds the step line "<before><density><after>", built backwards in a buffer and appended in
// one piece where the pieces are short, as they are but for a long regional separator.
void addStepLine(TextList& contents, const StepText& text, const ShortPiece& before,
                 const ShortPiece& after, double density, int decimals,
                 std::string_view decimalSeparator) {
    char line[ShortPiece::kBlockBytes + kShortFixedBytes + ShortPiece::kBlockBytes];
    char* const end = std::end(line);
    char* at = nullptr;
    if (before.fits() && after.fits()) {
        at = writeFixedBackwards(after.copyBefore(end), density, decimals, decimalSeparator);
    }
    if (at == nullptr) {
        contents.buildBack([&](std::string& built) {
            built += text.before;
            appendFixed(built, density, decimals, decimalSeparator);
            built += text.after;
        });
        return;
    }
    at = before.copyBefore(at);
    contents.push_back(std::string_view(at, static_cast<std::size_t>(end - at)));
}

}  // namespace

TextList buildCurveSections(const InkDensities& inks, std::int32_t iSets,
                            std::string_view decimalSeparator) {
    const std::array<NamedRamp, 4> sections = rampsInFileOrder(inks);
    const std::vector<LadderStep> ladder = buildLadder(iSets);
    const int fractionDecimals = patternDecimals(kFractionPattern);
    const int densityDecimals = patternDecimals(kDensityPattern);
    // Room for every step line as densities make it ("0.003906 1.234 255"), so that the text
    // is built in one piece; longer lines still fit, after growing.
    constexpr std::size_t kStepLineLength = 20;
    const std::size_t lineCount = sections.size() * (ladder.size() + 1);
    TextList contents;
    contents.reserve(lineCount, lineCount * kStepLineLength);
    std::vector<StepText> stepTexts;
    std::vector<std::array<ShortPiece, 2>> stepPieces;  // before and after
    stepTexts.reserve(ladder.size());
    stepPieces.reserve(ladder.size());
    for (const LadderStep& step : ladder) {
        StepText& text = stepTexts.emplace_back();
        appendFixed(text.before, step.hexPercent, fractionDecimals, decimalSeparator);
        text.before += ' ';
        text.after = " " + std::to_string(step.hexSets);
        stepPieces.push_back({ShortPiece(text.before), ShortPiece(text.after)});
    }
    for (const auto& [ink, densities] : sections) {
        contents.push_back(std::string(ink) + " " + std::to_string(iSets));
        for (std::size_t p = 0; p < ladder.size(); ++p) {
            const auto& [before, after] = stepPieces[p];
            addStepLine(contents, stepTexts[p], before, after, densities->at(p), densityDecimals,
                        decimalSeparator);
        }
    }
    return contents;
}

}  // namespace quendal
