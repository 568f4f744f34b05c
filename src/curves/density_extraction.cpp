#include "curves/density_extraction.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "curves/row_fields.h"
#include "curves/word_splitter.h"
#include "input/density_file_markers.h"
#include "input/patch_count.h"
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

// Digits with one `mark` among them (a leading sign aside): a decimal reading.
bool usesDecimalMark(std::string_view field, char mark) {
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        field.remove_prefix(1);
    }
    const std::size_t at = field.find(mark);
    return at != std::string_view::npos && field.size() > 1 &&
           field.find_first_not_of("0123456789", at + 1) == std::string_view::npos &&
           field.substr(0, at).find_first_not_of("0123456789") == std::string_view::npos;
}

// A reading written under a comma locale.
bool usesDecimalComma(std::string_view field) {
    return usesDecimalMark(field, ',');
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

// A row's words up to its last reading, each reading checked to stand alone in its column.
struct RowWords {
    std::array<std::string_view, kWordsUpToLastReading> fields;
    std::array<std::string_view, kWordsUpToLastReading> words;
};

// The words in the first `count` fields: as many as the fields when each holds one word.
std::size_t wordsBefore(std::span<const std::string_view> fields, std::size_t count) {
    std::size_t words = 0;
    for (std::size_t k = 0; k < count; ++k) {
        words += wordCount(fields[k]);
    }
    return words;
}

// Why the readings of `row` (cut to `cut`) are not the whole of their columns, if they are not.
std::optional<ContentProblem> placeProblem(std::string_view row, std::string_view cut,
                                           RowWords& split, std::size_t lineNumber) {
    const std::size_t fieldCount = firstFields(cut, split.fields);
    if (fieldCount == 0) {
        return ContentProblem{lineNumber, {}, "the row is empty"};
    }
    const std::size_t found = firstWords(cut, split.words);
    for (std::size_t k = 0; k < split.fields.size(); ++k) {
        if (k < kFirstReadingWord && k >= fieldCount) {
            return ContentProblem{lineNumber, kColumnNames[k], missingColumn(row, cut)};
        }
        const bool inPlace =
            k < fieldCount && k < found && wordFillsField(split.words[k], split.fields[k]);
        if (k >= kFirstReadingWord && !inPlace) {
            if (wordsBefore(split.fields, std::min(k, fieldCount)) != k) {
                return ContentProblem{lineNumber, {}, samplesProblem(split.fields)};
            }
            if (k >= fieldCount) {
                return ContentProblem{lineNumber, kColumnNames[k], missingColumn(row, cut)};
            }
            return ContentProblem{lineNumber, kColumnNames[k], badReading(split.fields[k])};
        }
    }
    return std::nullopt;
}

// `row` with the decimal comma of each reading field made a full stop, where the fields are.
std::string withReadingPoints(std::string_view row) {
    std::string mended(row);
    std::array<std::string_view, kWordsUpToLastReading> fields;
    const std::size_t count = firstFields(cutRow(row), fields);
    for (std::size_t k = kFirstReadingWord; k < count; ++k) {
        if (usesDecimalComma(fields[k])) {
            const auto at = static_cast<std::size_t>(fields[k].data() - row.data());
            mended[at + fields[k].find(',')] = '.';
        }
    }
    return mended;
}

}  // namespace

ReadingDecimals readingDecimalsOf(const TextList& densityText, std::int64_t dataStart,
                                  std::int32_t patchCount) {
    bool comma = false;
    const auto first = static_cast<std::size_t>(std::max<std::int64_t>(dataStart + 1, 0));
    const std::size_t end =
        std::min(densityText.size(), first + static_cast<std::size_t>(std::max(patchCount, 0)));
    for (std::size_t index = first; index < end; ++index) {
        std::array<std::string_view, kWordsUpToLastReading> fields;
        const std::size_t count = firstFields(cutRow(densityText[index]), fields);
        for (std::size_t k = kFirstReadingWord; k < count; ++k) {
            if (usesDecimalMark(fields[k], '.')) {
                return ReadingDecimals::FullStop;
            }
            comma = comma || usesDecimalComma(fields[k]);
        }
    }
    return comma ? ReadingDecimals::Comma : ReadingDecimals::FullStop;
}

Result<RowReadings> readRowReadings(std::string_view row, std::size_t lineNumber,
                                    ReadingDecimals decimals) {
    if (decimals == ReadingDecimals::Comma) {
        return readRowReadings(withReadingPoints(row), lineNumber);
    }
    const std::string_view cut = cutRow(row);
    RowWords split;
    if (auto where = placeProblem(row, cut, split, lineNumber)) {
        return problemOf(messages::kDensityFileError, std::move(*where));
    }
    RowReadings readings{};
    for (std::size_t k = kFirstReadingWord; k < split.words.size(); ++k) {
        const auto reading = parseReal(split.words[k], kReadingDecimalSeparator);
        if (!reading) {
            return problemOf(
                messages::kDensityFileError,
                {lineNumber, kColumnNames[k], quoted(split.fields[k]) + " is not a number"});
        }
        readings[k - kFirstReadingWord] = *reading;
    }
    return readings;
}

double densityOfReadings(const RowReadings& readings) {
    long double sum = 0.0L;
    for (const double reading : readings) {
        sum += reading;
    }
    return static_cast<double>(sum / static_cast<long double>(kReadingCount));
}

Result<double> readRowDensity(std::string_view row, std::size_t lineNumber,
                              ReadingDecimals decimals) {
    const Result<RowReadings> readings = readRowReadings(row, lineNumber, decimals);
    if (!readings) {
        return readings.problem();
    }
    return densityOfReadings(*readings);
}

std::string_view sampleNameOf(std::string_view row) {
    std::array<std::string_view, kFirstReadingWord> fields;
    return firstFields(cutRow(row), fields) == fields.size() ? fields.back() : std::string_view();
}

}  // namespace quendal
