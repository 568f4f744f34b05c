#include "import/header_limits.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "import/cgats_lines.h"
#include "import/measurement_file_error.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

// A field name or a value takes at least one byte and the blank after it.
constexpr std::uint64_t kBytesPerWord = 2;
// More digits than this is more than any file holds; it also keeps the product below 2^64.
constexpr std::size_t kMostCountDigits = 9;

std::string reason(const CgatsLine& line, std::string_view keyword, const std::string& what) {
    return "line " + std::to_string(line.number) + ", " + std::string(keyword) + ": " + what;
}

std::uint64_t countOf(const CgatsLine& line, std::string_view keyword, std::string_view value) {
    const bool digits =
        !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || value.size() > kMostCountDigits) {
        throw MeasurementFileError(
            reason(line, keyword,
                   "\"" + std::string(value) + "\" is not a count" +
                       (digits ? " a measurement file can hold" : " (digits 0 to 9)")));
    }
    return std::stoull(std::string(value));
}

// The counts of the table being declared: each table of a file may declare its own.
struct TableCounts {
    std::uint64_t fields = 0;
    std::uint64_t sets = 0;
    CgatsLine setsLine;
};

}  // namespace

void checkHeaderCounts(std::string_view text) {
    const std::uint64_t words = text.size() / kBytesPerWord + 1;
    TableCounts table;
    for (const CgatsLine& line : cgatsLines(text)) {
        if (line.kind == CgatsLineKind::BlockStart &&
            sameLetters(firstWord(trimmedHeader(line.text)), "BEGIN_DATA") &&
            table.fields * table.sets > words) {
            throw MeasurementFileError(reason(
                table.setsLine, "NUMBER_OF_SETS",
                std::to_string(table.sets) + " sets of " + std::to_string(table.fields) +
                    " fields cannot fit in a file of " + std::to_string(text.size()) + " bytes"));
        }
        if (line.kind != CgatsLineKind::Header || line.number == 1) {
            continue;
        }
        const std::string_view trimmed = trimmedHeader(line.text);
        const std::string_view keyword = firstWord(trimmed);
        const bool fields = sameLetters(keyword, "NUMBER_OF_FIELDS");
        if (!fields && !sameLetters(keyword, "NUMBER_OF_SETS")) {
            continue;
        }
        const std::string_view value = trimmed.substr(keyword.size());
        const std::uint64_t count =
            countOf(line, keyword, trimmedHeader(value.substr(0, value.find('#'))));
        if (count > words) {
            throw MeasurementFileError(
                reason(line, keyword,
                       std::to_string(count) + (fields ? " fields" : " sets") +
                           " cannot fit in a file of " + std::to_string(text.size()) + " bytes"));
        }
        (fields ? table.fields : table.sets) = count;
        if (!fields) {
            table.setsLine = line;
        }
    }
}

}  // namespace quendal
