#include "platform/text_list.h"

#include <cwctype>

#include "platform/unicode.h"

namespace quendal {
namespace {

constexpr unsigned char kFirstNonAscii = 0x80;

char32_t foldCase(char32_t c) {
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    }
    return static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(c)));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto byteA = static_cast<unsigned char>(a[i]);
        const auto byteB = static_cast<unsigned char>(b[j]);
        if (byteA < kFirstNonAscii && byteB < kFirstNonAscii) {
            // ASCII on both sides, as nearly always: no decoding needed.
            if (foldCase(byteA) != foldCase(byteB)) {
                return false;
            }
            ++i;
            ++j;
            continue;
        }
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j))) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

}  // namespace

int indexOfLine(const TextList& lines, std::string_view wanted) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (equalIgnoringCase(lines[i], wanted)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace quendal
