#include "curves/word_splitter.h"

#include "platform/letter_or_digit.h"
#include "platform/unicode.h"

namespace quendal {

void SplitTextIntoWords(std::string_view S, TextList& words) {
    constexpr char32_t period = U'.';
    words.clear();
    std::size_t wordStart = 0;
    bool inWord = false;
    for (std::size_t pos = 0; pos < S.size();) {
        const std::size_t charStart = pos;
        const char32_t c = nextCodePoint(S, pos);
        const bool isWordChar = c == period || isLetterOrDigit(c);
        if (isWordChar && !inWord) {
            wordStart = charStart;
        } else if (!isWordChar && inWord) {
            words.emplace_back(S.substr(wordStart, charStart - wordStart));
        }
        inWord = isWordChar;
    }
    if (inWord) {
        words.emplace_back(S.substr(wordStart));
    }
}

}  // namespace quendal
