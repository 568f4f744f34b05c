#include "curves/row_fields.h"

#include <algorithm>

#include "text/unicode.h"

namespace quendal {
namespace {

constexpr char kTab = '\t';
constexpr char kBlank = ' ';

std::string_view withoutBlanks(std::string_view field) {
    const std::size_t first = field.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return field.substr(field.size());
    }
    const std::size_t last = field.find_last_not_of(kBlank);
    return field.substr(first, last - first + 1);
}

std::size_t fieldsAtTabs(std::string_view row, std::span<std::string_view> fields) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < fields.size()) {
        const std::size_t tab = row.find(kTab, start);
        const std::size_t end = tab == std::string_view::npos ? row.size() : tab;
        fields[count++] = withoutBlanks(row.substr(start, end - start));
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return count;
}

std::size_t fieldsAtBlanks(std::string_view row, std::span<std::string_view> fields) {
    std::size_t count = 0;
    std::size_t start = row.find_first_not_of(kBlank);
    while (count < fields.size() && start != std::string_view::npos) {
        const std::size_t end = std::min(row.find(kBlank, start), row.size());
        fields[count++] = row.substr(start, end - start);
        start = row.find_first_not_of(kBlank, end);
    }
    return count;
}

}  // namespace

std::string_view cutRow(std::string_view row) {
    // A row of no more bytes than that has no more characters either.
    if (row.size() <= kMaxRowCharacters) {
        return row;
    }
    std::size_t pos = 0;
    for (std::size_t n = 0; n < kMaxRowCharacters && pos < row.size(); ++n) {
        nextCodePoint(row, pos);
    }
    return row.substr(0, pos);
}

std::size_t firstFields(std::string_view row, std::span<std::string_view> fields) {
    if (row.find(kTab) != std::string_view::npos) {
        return fieldsAtTabs(row, fields);
    }
    return fieldsAtBlanks(row, fields);
}

bool wordFillsField(std::string_view word, std::string_view field) {
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        field.remove_prefix(1);
    }
    return word.data() == field.data() && word.size() == field.size();
}

}  // namespace quendal
