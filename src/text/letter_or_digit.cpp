#include "text/letter_or_digit.h"

#include <algorithm>
#include <iterator>

namespace quendal {
namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

constexpr CodePointRange kLetterOrDigitRanges[] = {
#include "text/letter_digit_ranges.inc"
};

}  // namespace

bool isNonAsciiLetterOrDigit(char32_t c) {
    const auto* end = std::end(kLetterOrDigitRanges);
    const auto* it =
        std::upper_bound(std::begin(kLetterOrDigitRanges), end, c,
                         [](char32_t v, const CodePointRange& r) { return v < r.first; });
    return it != std::begin(kLetterOrDigitRanges) && c <= std::prev(it)->last;
}

}  // namespace quendal
