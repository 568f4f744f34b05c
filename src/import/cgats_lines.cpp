#include "import/cgats_lines.h"

#include <algorithm>

#include "text/ascii_case.h"

namespace quendal {
namespace {

// Where each block's lines go and which marker closes it.
struct Block {
    std::string_view start;
    std::string_view end;
    CgatsLineKind inside;
};
constexpr Block kFieldNames{"BEGIN_DATA_FORMAT", "END_DATA_FORMAT", CgatsLineKind::FieldNames};
constexpr Block kData{"BEGIN_DATA", "END_DATA", CgatsLineKind::DataRow};

}  // namespace

std::string withLfLineEnds(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t start = 0;
    for (std::size_t cr = bytes.find('\r'); cr != std::string_view::npos;
         cr = bytes.find('\r', start)) {
        text.append(bytes.substr(start, cr - start));
        text += '\n';
        start = cr + 1 < bytes.size() && bytes[cr + 1] == '\n' ? cr + 2 : cr + 1;
    }
    text.append(bytes.substr(start));
    return text;
}

std::vector<CgatsWord> cgatsWords(std::string_view line) {
    std::vector<CgatsWord> words;
    forEachCgatsWord(line, [&](const CgatsWord& word) { words.push_back(word); });
    return words;
}

bool isHeaderBlank(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == 0x7f;
}

std::string_view trimmedHeader(std::string_view text) {
    while (!text.empty() && isHeaderBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isHeaderBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view firstWord(std::string_view trimmed) {
    const auto end = std::ranges::find_if(trimmed, isHeaderBlank);
    return trimmed.substr(0, static_cast<std::size_t>(end - trimmed.begin()));
}

std::vector<CgatsLine> cgatsLines(std::string_view text) {
    std::vector<CgatsLine> lines;
    const Block* open = nullptr;
    std::size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        CgatsLine line{text.substr(start, end - start), ++number, CgatsLineKind::Header};
        const std::string_view word = firstWord(trimmedHeader(line.text));
        if (open != nullptr) {
            line.kind = sameLetters(word, open->end) ? CgatsLineKind::BlockEnd : open->inside;
            open = line.kind == CgatsLineKind::BlockEnd ? nullptr : open;
        } else if (sameLetters(word, kFieldNames.start) || sameLetters(word, kData.start)) {
            line.kind = CgatsLineKind::BlockStart;
            open = sameLetters(word, kData.start) ? &kData : &kFieldNames;
        } else if (sameLetters(word, kFieldNames.end) || sameLetters(word, kData.end)) {
            line.kind = CgatsLineKind::StrayEnd;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace quendal
