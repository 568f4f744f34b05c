#include "import/header_mending.h"

#include <algorithm>

#include "import/cgats_lines.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Control bytes other than tab stop the parser; as blanks they are skipped.
std::string cleaned(std::string_view line) {
    std::string text(trimmedHeader(line));
    std::ranges::replace_if(
        text, [](char c) { return c != '\t' && isHeaderBlank(c); }, ' ');
    return text;
}

// A keyword the parser takes as one: a letter or underscore, then printable ASCII that is
// neither a quote nor a comment mark. Includes ($INCLUDE, .INCLUDE) are not keywords here.
bool isKeyword(std::string_view word) {
    return !word.empty() && isLetter(word.front()) && std::ranges::all_of(word, [](char c) {
        return c > ' ' && c < 0x7f && c != '"' && c != '\'' && c != '#';
    });
}

bool isPlainIdentifier(std::string_view value) {
    return isLetter(value.front()) &&
           std::ranges::all_of(value, [](char c) { return isLetter(c) || isDigit(c); });
}

// Digits with at most one full stop among or after them; the parser reads exactly these.
bool isPlainNumber(std::string_view value) {
    if (value.front() == '-' || value.front() == '+') {
        value.remove_prefix(1);
    }
    return !value.empty() && isDigit(value.front()) &&
           std::ranges::all_of(value, [](char c) { return isDigit(c) || c == '.'; }) &&
           std::ranges::count(value, '.') <= 1;
}

bool isOneQuotedString(std::string_view value) {
    const char quote = value.front();
    return (quote == '"' || quote == '\'') && value.size() >= 2 && value.back() == quote &&
           value.substr(1, value.size() - 2).find(quote) == std::string_view::npos;
}

bool isAllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

// Where a comment starts in a value: a '#' after a blank, outside quotes.
std::size_t commentStart(std::string_view value) {
    char quote = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (quote == 0 && (value[i] == '"' || value[i] == '\'')) {
            quote = value[i];
        } else if (value[i] == quote) {
            quote = 0;
        } else if (quote == 0 && value[i] == '#' && (i == 0 || isHeaderBlank(value[i - 1]))) {
            return i;
        }
    }
    return value.size();
}

// A value the parser reads whole and unchanged; anything else is quoted, without the double
// quotes it had (a spreadsheet's empty cells, doubled or unbalanced quotes).
std::string mendedValue(std::string_view keyword, std::string_view value) {
    const bool isCount =
        sameLetters(keyword, "NUMBER_OF_FIELDS") || sameLetters(keyword, "NUMBER_OF_SETS");
    if (isCount && isOneQuotedString(value) && isAllDigits(value.substr(1, value.size() - 2))) {
        return std::string(value.substr(1, value.size() - 2));
    }
    // Counts that are not plain are the header check's to refuse, as written.
    const bool needsString =
        sameLetters(keyword, "KEYWORD") || sameLetters(keyword, "DATA_FORMAT_IDENTIFIER");
    if (value.empty() || isCount || isOneQuotedString(value) ||
        (!needsString && (isPlainNumber(value) || isPlainIdentifier(value)))) {
        return std::string(value);
    }
    std::string text(value);
    std::erase(text, '"');
    return "\"" + std::string(trimmedHeader(text)) + "\"";
}

}  // namespace

std::string mendHeaderLine(std::string_view line) {
    const std::string text = cleaned(line);
    if (text.empty() || text.front() == '#') {
        return text;
    }
    const std::string_view keyword = firstWord(text);
    if (!isKeyword(keyword)) {
        return "# " + text;
    }
    std::string_view rest = trimmedHeader(std::string_view(text).substr(keyword.size()));
    const std::string_view comment = rest.substr(commentStart(rest));
    rest = trimmedHeader(rest.substr(0, rest.size() - comment.size()));
    std::string mended(keyword);
    if (const std::string value = mendedValue(keyword, rest); !value.empty()) {
        mended += "\t" + value;
    }
    if (!comment.empty()) {
        mended += "\t" + std::string(comment);
    }
    return mended;
}

std::string mendHeaders(std::string_view bytes) {
    const std::string text = withLfLineEnds(bytes);
    std::string mended;
    mended.reserve(text.size() + text.size() / 8);
    for (const CgatsLine& line : cgatsLines(text)) {
        switch (line.kind) {
            case CgatsLineKind::FieldNames:
            case CgatsLineKind::DataRow:
                mended += line.text;
                break;
            case CgatsLineKind::StrayEnd:
                break;
            case CgatsLineKind::BlockStart:
            case CgatsLineKind::BlockEnd:
                mended += cleaned(line.text);
                break;
            case CgatsLineKind::Header:
                mended += line.number == 1 ? cleaned(line.text) : mendHeaderLine(line.text);
                break;
        }
        mended += '\n';
    }
    return mended;
}

}  // namespace quendal
