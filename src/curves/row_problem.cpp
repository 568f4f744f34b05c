#include <array>
#include <span>
#include <string>

#include "curves/density_extraction.h"
#include "curves/row_fields.h"
#include "curves/word_splitter.h"
#include "input/density_file_markers.h"
#include "text/number_text.h"

namespace quendal {
namespace {

constexpr std::array<std::string_view, kFirstReadingWord> kSampleFieldNames = {"sample ID",
                                                                               "sample name"};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// How many words `field` holds, counting up to three.
std::size_t wordCount(std::string_view field) {
    std::array<std::string_view, 3> words;
    return firstWords(field, words);
}

// Digits with one comma among them: a reading written under a comma locale.
bool usesDecimalComma(std::string_view field) {
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        field.remove_prefix(1);
    }
    const std::size_t comma = field.find(',');
    return comma != std::string_view::npos && field.size() > 1 &&
           field.find_first_not_of("0123456789", comma + 1) == std::string_view::npos &&
           field.substr(0, comma).find_first_not_of("0123456789") == std::string_view::npos;
}

// The sample's identifier or name holds other than one word, so every reading after it moves.
std::string shiftedBy(std::size_t column, std::string_view field) {
    const std::string name(kSampleFieldNames[column]);
    const std::string_view consequence = ", so the readings do not stand in their columns";
    if (field.empty()) {
        return "the " + name + " is empty" + std::string(consequence);
    }
    const std::size_t words = wordCount(field);
    if (words == 0) {
        return "the " + name + " " + quoted(field) + " holds no letter or digit" +
               std::string(consequence);
    }
    return "the " + name + " " + quoted(field) + " splits into " +
           (words == 2 ? "two words" : "more than two words") + std::string(consequence);
}

// What is wrong with a reading's field that is not one word.
std::string badReading(std::string_view field) {
    if (field.empty()) {
        return "the reading is missing";
    }
    if (usesDecimalComma(field)) {
        return quoted(field) + " uses a comma as decimal separator";
    }
    return quoted(field) + " is not a plain number";
}

// The first of the sample's fields that is not one word: the cause of readings out of place.
std::string samplesProblem(std::span<const std::string_view> fields) {
    for (std::size_t s = 0; s < kFirstReadingWord; ++s) {
        if (wordCount(fields[s]) != 1) {
            return shiftedBy(s, fields[s]);
        }
    }
    return "the readings do not stand in their columns";
}

std::string missingColumn(std::string_view row, std::string_view cut) {
    if (cut.size() < row.size()) {
        return "the row is cut after " + std::to_string(kMaxRowCharacters) +
               " characters, before this column";
    }
    return "the row ends before this column";
}

}  // namespace

ContentProblem rowProblem(std::string_view row, std::size_t lineNumber) {
    const std::string_view cut = cutRow(row);
    std::array<std::string_view, kWordsUpToLastReading> fields;
    const std::size_t fieldCount = firstFields(cut, fields);
    if (fieldCount == 0) {
        return {lineNumber, {}, "the row is empty"};
    }
    std::array<std::string_view, kWordsUpToLastReading> words;
    const std::size_t found = firstWords(cut, words);
    std::size_t wordsBefore = 0;  // in the fields before the one looked at
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k < kFirstReadingWord && k >= fieldCount) {
            return {lineNumber, kColumnNames[k], missingColumn(row, cut)};
        }
        const bool inPlace = k < fieldCount && k < found && wordFillsField(words[k], fields[k]);
        if (k >= kFirstReadingWord && !inPlace) {
            if (wordsBefore != k) {
                return {lineNumber, {}, samplesProblem(fields)};
            }
            if (k >= fieldCount) {
                return {lineNumber, kColumnNames[k], missingColumn(row, cut)};
            }
            return {lineNumber, kColumnNames[k], badReading(fields[k])};
        }
        wordsBefore += k < fieldCount ? wordCount(fields[k]) : 0;
    }
    for (std::size_t k = kFirstReadingWord; k < words.size(); ++k) {
        if (!parseReal(words[k], kReadingDecimalSeparator)) {
            return {lineNumber, kColumnNames[k], quoted(fields[k]) + " is not a number"};
        }
    }
    return {lineNumber, {}, "the row cannot be read"};
}

}  // namespace quendal
