#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quendal {

/// What a line of a measurement file is to the parser: header (keywords, comments, the file's
/// type on line 1), a marker opening or closing the field names or the data, an END marker that
/// closes nothing, or a line inside one of the two blocks.
enum class CgatsLineKind { Header, BlockStart, BlockEnd, StrayEnd, FieldNames, DataRow };

struct CgatsLine {
    std::string_view text;  // without its line end
    int number = 0;         // from 1, as the parser counts
    CgatsLineKind kind = CgatsLineKind::Header;
};

/// A word of a field-name line or a data row: its bytes in the text and which one of the line.
struct CgatsWord {
    std::string_view text;
    std::size_t field = 0;
};

/// Calls `visit(CgatsWord)` for each of the parser's words of one line: blank-separated, a
/// quoted string one word, '#' ending the line.
template <typename Visit>
void forEachCgatsWord(std::string_view line, Visit&& visit) {
    std::size_t field = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') {
            return;
        }
        std::size_t end = i + 1;
        if (line[i] == '"' || line[i] == '\'') {
            const std::size_t close = line.find(line[i], i + 1);
            end = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
                ++end;
            }
        }
        visit(CgatsWord{line.substr(i, end - i), field++});
        i = end;
    }
}

/// The words of one line, as forEachCgatsWord visits them.
std::vector<CgatsWord> cgatsWords(std::string_view line);

/// The file's text with every CR LF and lone CR made LF; the bytes between line ends are kept.
std::string withLfLineEnds(std::string_view bytes);

/// The lines of a text whose line ends are all LF, each with its kind.
std::vector<CgatsLine> cgatsLines(std::string_view text);

/// Blanks the parser skips between words: space and tab; every other control byte counts too,
/// since the parser stops on them.
bool isHeaderBlank(char c);

/// `text` without leading and trailing header blanks.
std::string_view trimmedHeader(std::string_view text);

/// The first run of non-blank bytes of a trimmed line.
std::string_view firstWord(std::string_view trimmed);

}  // namespace quendal
