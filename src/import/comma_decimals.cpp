#include "import/comma_decimals.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "import/cgats_lines.h"
#include "import/measurement_file_error.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class Separator { Comma, FullStop };

std::size_t digitsFrom(std::string_view word, std::size_t at) {
    while (at < word.size() && isDigit(word[at])) {
        ++at;
    }
    return at;
}

bool isSign(char c) {
    return c == '-' || c == '+';
}

// The separator of a decimal number: sign, digits on either side of it or both, exponent.
std::optional<Separator> separatorOf(std::string_view word) {
    const std::size_t start = !word.empty() && isSign(word.front()) ? 1 : 0;
    const std::size_t mark = digitsFrom(word, start);
    if (mark == word.size() || (word[mark] != ',' && word[mark] != '.')) {
        return std::nullopt;
    }
    std::size_t at = digitsFrom(word, mark + 1);
    if (mark == start && at == mark + 1) {
        return std::nullopt;  // no digit on either side
    }
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        const std::size_t power = at + 1 < word.size() && isSign(word[at + 1]) ? at + 2 : at + 1;
        at = digitsFrom(word, power);
        if (at == power) {
            return std::nullopt;
        }
    }
    if (at != word.size()) {
        return std::nullopt;
    }
    return word[mark] == ',' ? Separator::Comma : Separator::FullStop;
}

std::string_view nameOf(Separator separator) {
    return separator == Separator::Comma ? "a decimal comma" : "a decimal point";
}

// The decimal numbers of one data block, and the separator its first one set.
class DataBlock {
  public:
    explicit DataBlock(const std::vector<std::string>& fieldNames) : fieldNames_(fieldNames) {}

    void read(const CgatsLine& row) {
        forEachCgatsWord(row.text, [&](const CgatsWord& word) {
            const std::optional<Separator> separator = separatorOf(word.text);
            if (!separator) {
                return;
            }
            if (!first_) {
                first_ = {word.text, row.number, *separator};
            } else if (first_->separator != *separator) {
                throw MeasurementFileError(mixedReason(row.number, word, *separator));
            }
            if (*separator == Separator::Comma) {
                commas_.push_back(word.text.data() + word.text.find(','));
            }
        });
    }

    // Whether the block's numbers are written with commas.
    bool usesCommas() const { return first_ && first_->separator == Separator::Comma; }
    const std::vector<const char*>& commas() const { return commas_; }

  private:
    struct FirstDecimal {
        std::string_view text;
        int line = 0;
        Separator separator = Separator::FullStop;
    };

    std::string mixedReason(int line, const CgatsWord& word, Separator separator) const {
        const std::string field =
            word.field < fieldNames_.size() && !fieldNames_[word.field].empty()
                ? fieldNames_[word.field]
                : std::to_string(word.field + 1);
        return "line " + std::to_string(line) + ", field " + field + ": \"" +
               std::string(word.text) + "\" has " + std::string(nameOf(separator)) + " where \"" +
               std::string(first_->text) + "\" on line " + std::to_string(first_->line) + " has " +
               std::string(nameOf(first_->separator)) +
               "; a data block writes all its numbers one way";
    }

    const std::vector<std::string>& fieldNames_;
    std::optional<FirstDecimal> first_;
    std::vector<const char*> commas_;
};

}  // namespace

bool readCommaDecimals(std::string& text) {
    std::vector<std::string> fieldNames;
    std::vector<const char*> commas;
    std::optional<DataBlock> block;
    const auto close = [&] {
        if (block && block->usesCommas()) {
            commas.insert(commas.end(), block->commas().begin(), block->commas().end());
        }
        block.reset();
    };
    for (const CgatsLine& line : cgatsLines(text)) {
        switch (line.kind) {
            case CgatsLineKind::BlockStart:
                if (sameLetters(firstWord(trimmedHeader(line.text)), "BEGIN_DATA")) {
                    block.emplace(fieldNames);
                } else {
                    fieldNames.clear();
                }
                break;
            case CgatsLineKind::FieldNames:
                for (const CgatsWord& word : cgatsWords(line.text)) {
                    fieldNames.emplace_back(word.text);
                }
                break;
            case CgatsLineKind::DataRow:
                block->read(line);
                break;
            case CgatsLineKind::BlockEnd:
                close();
                break;
            default:
                break;
        }
    }
    close();
    for (const char* comma : commas) {
        text[static_cast<std::size_t>(comma - text.data())] = '.';
    }
    return !commas.empty();
}

}  // namespace quendal
