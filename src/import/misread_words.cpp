#include "import/misread_words.h"

#include <string_view>

#include "import/cgats_lines.h"

namespace quendal {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view word, std::size_t at) {
    while (at < word.size() && isDigit(word[at])) {
        ++at;
    }
    return at;
}

// What 2.14 reads whole from a word starting with a digit: digits, or digits, a full stop,
// digits and an exponent.
bool readWhole(std::string_view word) {
    std::size_t at = digitsFrom(word, 0);
    if (at == word.size()) {
        return true;
    }
    if (word[at] != '.') {
        return false;
    }
    at = digitsFrom(word, at + 1);
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        if (at < word.size() && (word[at] == '+' || word[at] == '-')) {
            ++at;
        }
        at = digitsFrom(word, at);
    }
    return at == word.size();
}

bool misread(std::string_view word) {
    return isDigit(word.front()) && !readWhole(word) &&
           word.find_first_of("\"'") == std::string_view::npos;
}

}  // namespace

void quoteMisreadWords(std::string& text) {
    std::string quoted;
    std::size_t copied = 0;
    for (const CgatsLine& line : cgatsLines(text)) {
        if (line.kind != CgatsLineKind::DataRow) {
            continue;
        }
        forEachCgatsWord(line.text, [&](const CgatsWord& word) {
            if (!misread(word.text)) {
                return;
            }
            if (quoted.capacity() == 0) {
                quoted.reserve(text.size() + text.size() / 4);
            }
            const auto at = static_cast<std::size_t>(word.text.data() - text.data());
            quoted.append(text, copied, at - copied);
            quoted += '"';
            quoted += word.text;
            quoted += '"';
            copied = at + word.text.size();
        });
    }
    if (copied > 0) {
        quoted.append(text, copied);
        text = std::move(quoted);
    }
}

}  // namespace quendal
