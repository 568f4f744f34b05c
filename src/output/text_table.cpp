#include "output/text_table.h"

#include <algorithm>
#include <string_view>

namespace quendal {
namespace {

constexpr std::string_view kColumnGap = "  ";

std::size_t displayWidth(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

std::string padded(const std::string& cell, std::size_t width, bool alignLeft) {
    const std::string blanks(width - displayWidth(cell), ' ');
    return alignLeft ? cell + blanks : blanks + cell;
}

}  // namespace

TextList alignedTable(const std::vector<TableRow>& rows) {
    std::vector<std::size_t> widths;
    for (const TableRow& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    TextList lines;
    for (const TableRow& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                line += kColumnGap;
            }
            line += padded(row[c], widths[c], c == 0);
        }
        lines.push_back(line);
    }
    return lines;
}

void appendLines(TextList& lines, const TextList& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace quendal
