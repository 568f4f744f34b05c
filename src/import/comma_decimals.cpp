#include "import/comma_decimals.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "import/cgats_lines.h"
#include "import/measurement_file_error.h"

namespace quendal {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number written with `separator`: sign, digits on either side or both, exponent.
bool isDecimalWith(std::string_view word, char separator) {
    if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
        word.remove_prefix(1);
    }
    const std::size_t exponent = word.find_first_of("eE");
    std::string_view mantissa = word.substr(0, exponent);
    if (exponent != std::string_view::npos) {
        std::string_view power = word.substr(exponent + 1);
        if (!power.empty() && (power.front() == '-' || power.front() == '+')) {
            power.remove_prefix(1);
        }
        if (power.empty() || !std::ranges::all_of(power, isDigit)) {
            return false;
        }
    }
    const std::size_t at = mantissa.find(separator);
    if (at == std::string_view::npos || mantissa.size() < 2) {
        return false;
    }
    const std::string_view before = mantissa.substr(0, at);
    const std::string_view after = mantissa.substr(at + 1);
    return std::ranges::all_of(before, isDigit) && std::ranges::all_of(after, isDigit);
}

enum class Separator { Comma, FullStop };

std::string_view nameOf(Separator separator) {
    return separator == Separator::Comma ? "a decimal comma" : "a decimal point";
}

// The decimal numbers of one data block, and the separator its first one set.
class DataBlock {
  public:
    explicit DataBlock(const std::vector<std::string>& fieldNames) : fieldNames_(fieldNames) {}

    void read(const CgatsLine& row) {
        for (const CgatsWord& word : cgatsWords(row.text)) {
            const bool comma = isDecimalWith(word.text, ',');
            if (!comma && !isDecimalWith(word.text, '.')) {
                continue;
            }
            const Separator separator = comma ? Separator::Comma : Separator::FullStop;
            if (!first_) {
                first_ = {word.text, row.number, separator};
            } else if (first_->separator != separator) {
                throw MeasurementFileError(mixedReason(row.number, word, separator));
            }
            if (comma) {
                commas_.push_back(word.text.data() + word.text.find(','));
            }
        }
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
