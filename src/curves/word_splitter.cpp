#include "curves/word_splitter.h"

#include "curves/word_bytes.h"
#include "text/unicode.h"

namespace quendal {
namespace {

// Whether the character at `pos`, from 0x80 on, is a word character; moves `pos` past it.
[[gnu::noinline]] bool decodeWordCharacter(std::string_view S, std::size_t& pos) {
    return isWordCharacter(nextCodePoint(S, pos));
}

// Where the run of word characters (or of separators) that starts at `pos` ends. ASCII bytes
// are classified by table, one at a time, without decoding. Inlined: a row has a dozen runs,
// each a few bytes long, so a call would cost more than the run.
template <bool word>
[[gnu::always_inline]] inline std::size_t endOfRun(std::string_view S, std::size_t pos) {
    constexpr ByteKind wanted = word ? ByteKind::WordCharacter : ByteKind::Separator;
    while (pos < S.size()) {
        const ByteKind kind = byteKind(S[pos]);
        if (kind == wanted) {
            ++pos;
            continue;
        }
        std::size_t next = pos;
        if (kind != ByteKind::Decode || decodeWordCharacter(S, next) != word) {
            break;
        }
        pos = next;
    }
    return pos;
}

// Hands each word of `S` to `take`, in order, until `take` returns false or no word is left.
template <typename Take>
void forEachWord(std::string_view S, Take take) {
    std::size_t pos = 0;
    while (true) {
        const std::size_t wordStart = endOfRun<false>(S, pos);
        if (wordStart == S.size()) {
            return;
        }
        pos = endOfRun<true>(S, wordStart);
        if (!take(S.substr(wordStart, pos - wordStart))) {
            return;
        }
    }
}

}  // namespace

void SplitTextIntoWords(std::string_view S, TextList& words) {
    words.clear();
    forEachWord(S, [&words](std::string_view word) {
        words.emplace_back(word);
        return true;
    });
}

std::size_t firstWords(std::string_view S, std::span<std::string_view> words) {
    std::size_t count = 0;
    if (words.empty()) {
        return 0;
    }
    forEachWord(S, [&](std::string_view word) {
        words[count++] = word;
        return count < words.size();
    });
    return count;
}

}  // namespace quendal
