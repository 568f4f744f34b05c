// CGATS.17 / IT8.7 measurement files, as instruments, spreadsheets and RIPs write them:
//
//   CGATS.17                                    the file's type (or what made it)
//   ORIGINATOR  "i1Profiler"                    keyword and value, quoted or not
//   CREATED     July 2023                       several words: one value, "July 2023"
//   KEYWORD     "LGOMCCHANNEL01"                declares a vendor keyword
//   LGOMCCHANNEL01 "InkName = 'Cyan' ..."
//   WEIGHTING_FUNCTION "ILLUMINANT, D50"        a keyword may repeat
//   # a comment
//   NUMBER_OF_FIELDS 6                          a count the lines need not agree with
//   BEGIN_DATA_FORMAT
//   SAMPLE_ID  SAMPLE_NAME  CMYK_K  D_VIS  ...  field names, blank separated, on one line or more
//   END_DATA_FORMAT
//   NUMBER_OF_SETS 2
//   BEGIN_DATA
//   1  "Paper"  0    0,07                       one row a line; decimal commas or points
//   2  K100     100  1,62
//   END_DATA                                    another table may follow
//
// One pass over the bytes, one tokenizer: words and quoted strings, '#' comments, CR, LF or
// CR LF line ends, blanks and every other control byte separating words. What real files do is
// read as its own state rather than refused: padding, unquoted values, doubled or unbalanced
// quotes, lines holding no keyword, END markers that close nothing, counts that disagree with
// the lines (the lines win), a missing END_DATA_FORMAT, no data format at all, non-ASCII names,
// decimal commas. Numbers stay as written; CgatsTable::number reads them without the C locale.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "import/cgats_table.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

// A data format naming more fields than this is no measurement file's.
constexpr std::size_t kMostFields = 4096;
// Offsets are 32-bit; no measurement file comes near this.
constexpr std::size_t kLargestFile = std::numeric_limits<std::uint32_t>::max() / 2;
// A declared count is digits, at most this many.
constexpr std::size_t kMostCountDigits = 9;
// A field name or a value takes at least one byte and the blank after it.
constexpr std::size_t kBytesPerWord = 2;

bool isBlank(char c) {
    return (static_cast<unsigned char>(c) <= ' ' && c != '\r' && c != '\n') || c == 0x7f;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A keyword starts with a letter or an underscore; anything else alone on a line is no keyword.
bool startsKeyword(std::string_view word) {
    const char c = word.front();
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

std::size_t digitsFrom(std::string_view word, std::size_t at) {
    while (at < word.size() && isDigit(word[at])) {
        ++at;
    }
    return at;
}

// The decimal mark of a word that is a decimal number (sign, digits on one side of the mark
// or both, exponent), or 0.
char decimalMarkOf(std::string_view word) {
    const std::size_t start = !word.empty() && (word[0] == '-' || word[0] == '+') ? 1 : 0;
    const std::size_t mark = digitsFrom(word, start);
    if (mark == word.size() || (word[mark] != ',' && word[mark] != '.')) {
        return 0;
    }
    std::size_t at = digitsFrom(word, mark + 1);
    if (mark == start && at == mark + 1) {
        return 0;
    }
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        const std::size_t power =
            at + 1 < word.size() && (word[at + 1] == '-' || word[at + 1] == '+') ? at + 2 : at + 1;
        at = digitsFrom(word, power);
        if (at == power) {
            return 0;
        }
    }
    return at == word.size() ? word[mark] : 0;
}

std::string_view markName(char mark) {
    return mark == ',' ? "a decimal comma" : "a decimal point";
}

std::string at(std::size_t line, std::string_view field) {
    return "line " + std::to_string(line) + ", field " + std::string(field) + ": ";
}

struct Token {
    enum Kind { Word, Text, LineEnd, End } kind = End;
    std::size_t offset = 0;
    std::size_t length = 0;
    std::size_t line = 0;
    std::size_t lineStart = 0;
};

// The one tokenizer: words, quoted strings (to the closing quote or the line's end), comments
// and line ends.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    Token next() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '#') {
            while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n') {
                ++pos_;
            }
        }
        Token token{Token::End, pos_, 0, line_, lineStart_};
        if (pos_ == text_.size()) {
            return token;
        }
        const char c = text_[pos_];
        if (c == '\r' || c == '\n') {
            pos_ += c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n' ? 2 : 1;
            ++line_;
            lineStart_ = pos_;
            token.kind = Token::LineEnd;
            return token;
        }
        if (c == '"' || c == '\'') {
            const std::size_t close = text_.find_first_of(std::string{c, '\r', '\n'}, pos_ + 1);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            token = {Token::Text, pos_ + 1, end - pos_ - 1, line_, lineStart_};
            pos_ = end < text_.size() && text_[end] == c ? end + 1 : end;
            return token;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != '\r' &&
               text_[pos_] != '\n') {
            ++pos_;
        }
        return {Token::Word, start, pos_ - start, line_, lineStart_};
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t lineStart_ = 0;
};

}  // namespace

// The states of a file: its first line, a header (keywords), a data format, a data block; after
// END_DATA the next table's header.
class CgatsReader {
  public:
    explicit CgatsReader(std::string_view bytes) : text_(bytes), tokens_(bytes) {}

    Result<std::vector<CgatsTable>> read() {
        tables_.emplace_back();
        readFirstLine();
        for (Token token = tokens_.next(); token.kind != Token::End; token = tokens_.next()) {
            std::optional<Problem> problem = take(token);
            if (problem) {
                return std::move(*problem);
            }
        }
        if (std::optional<Problem> problem = endOfFile()) {
            return std::move(*problem);
        }
        for (CgatsTable& table : tables_) {
            table.firstLine_ = firstLine_;
        }
        return std::move(tables_);
    }

  private:
    enum class State { Header, Format, Data };

    std::string_view textOf(const Token& token) const {
        return text_.substr(token.offset, token.length);
    }
    bool is(const Token& token, std::string_view marker) const {
        return token.kind == Token::Word && sameLetters(textOf(token), marker);
    }
    CgatsTable& table() { return tables_.back(); }

    // The first line names the file's type, or what made it; it is no keyword.
    void readFirstLine() {
        const std::size_t end = std::min(text_.find_first_of("\r\n"), text_.size());
        const std::string_view line = text_.substr(0, end);
        Tokenizer words(line);
        const Token first = words.next();
        if (first.kind == Token::Word &&
            (sameLetters(line.substr(first.offset, first.length), "BEGIN_DATA_FORMAT") ||
             sameLetters(line.substr(first.offset, first.length), "BEGIN_DATA"))) {
            return;
        }
        firstLine_ = std::string(line);
        for (Token t = tokens_.next(); t.kind != Token::LineEnd && t.kind != Token::End;
             t = tokens_.next()) {
        }
    }

    std::optional<Problem> take(const Token& token) {
        if (token.kind == Token::LineEnd) {
            return endOfLine(token);
        }
        const bool lineStart = !lineHasTokens_;
        lineHasTokens_ = true;
        switch (state_) {
            case State::Header:
                return header(token, lineStart);
            case State::Format:
                return format(token);
            case State::Data:
                return data(token);
        }
        return std::nullopt;
    }

    std::optional<Problem> endOfLine(const Token& token) {
        lineHasTokens_ = false;
        std::optional<Problem> problem;
        if (keyword_) {
            problem = checkCount(*keyword_);
            keyword_.reset();
        }
        if (!problem && state_ == State::Data) {
            problem = closeRow(token.line);
        }
        return problem;
    }

    // A new table starts at the first header line after a data block.
    void startTableIfDone() {
        if (tableDone_) {
            std::vector<std::string> fields = table().fields_;
            tables_.emplace_back();
            table().fields_ = std::move(fields);  // a table without a format of its own
            tableDone_ = false;
            firstDecimal_.reset();
        }
    }

    std::optional<Problem> header(const Token& token, bool lineStart) {
        if (is(token, "BEGIN_DATA_FORMAT")) {
            startTableIfDone();
            table().fields_.clear();
            state_ = State::Format;
        } else if (is(token, "BEGIN_DATA")) {
            startTableIfDone();
            state_ = State::Data;
            rowOpen_ = false;
        } else if (is(token, "END_DATA") || is(token, "END_DATA_FORMAT")) {
            // closes nothing: left as it is
        } else if (lineStart) {
            if (token.kind == Token::Word && startsKeyword(textOf(token))) {
                startTableIfDone();
                keyword_ =
                    CgatsKeyword{std::string(textOf(token)), {}, static_cast<int>(token.line)};
            }
        } else if (keyword_) {
            keyword_->values.emplace_back(textOf(token));
        }
        return std::nullopt;
    }

    // NUMBER_OF_FIELDS and NUMBER_OF_SETS are only checked: the lines say how many there are.
    std::optional<Problem> checkCount(CgatsKeyword& keyword) {
        const bool fields = sameLetters(keyword.name, "NUMBER_OF_FIELDS");
        if (fields || sameLetters(keyword.name, "NUMBER_OF_SETS")) {
            const std::string value = keyword.text();
            const bool digits = !value.empty() && std::ranges::all_of(value, isDigit);
            const std::size_t words = text_.size() / kBytesPerWord + 1;
            if (!digits || value.size() > kMostCountDigits) {
                return measurementProblem(at(static_cast<std::size_t>(keyword.line), keyword.name) +
                                          "\"" + value + "\" is not a count" +
                                          (digits ? " a measurement file can hold" : ""));
            }
            const std::size_t count = std::stoul(value);
            if (count > words) {
                return measurementProblem(at(static_cast<std::size_t>(keyword.line), keyword.name) +
                                          value + (fields ? " fields" : " sets") +
                                          " cannot fit in a file of " +
                                          std::to_string(text_.size()) + " bytes");
            }
            if (!fields) {
                declaredSets_ = count;
            }
        }
        table().keywords_.push_back(std::move(keyword));
        return std::nullopt;
    }

    std::optional<Problem> format(const Token& token) {
        if (is(token, "END_DATA_FORMAT")) {
            state_ = State::Header;
        } else if (is(token, "BEGIN_DATA")) {
            state_ = State::Data;  // END_DATA_FORMAT left out
            rowOpen_ = false;
        } else if (table().fields_.size() == kMostFields) {
            return measurementProblem("line " + std::to_string(token.line) +
                                      ": a data format of more than " +
                                      std::to_string(kMostFields) + " fields");
        } else {
            table().fields_.emplace_back(textOf(token));
        }
        return std::nullopt;
    }

    std::optional<Problem> data(const Token& token) {
        if (is(token, "END_DATA")) {
            state_ = State::Header;
            tableDone_ = true;
            declaredSets_.reset();
            return closeRow(token.line);
        }
        CgatsTable& t = table();
        if (!rowOpen_) {
            t.rows_.push_back({static_cast<std::uint32_t>(t.cells_.size()),
                               static_cast<std::uint32_t>(token.line),
                               static_cast<std::uint32_t>(token.lineStart)});
            rowOpen_ = true;
        }
        t.cells_.push_back(
            {static_cast<std::uint32_t>(token.offset), static_cast<std::uint32_t>(token.length)});
        return token.kind == Token::Word ? checkDecimalMark(token) : std::nullopt;
    }

    // A data block writes its decimals one way: the first decides, commas or points.
    std::optional<Problem> checkDecimalMark(const Token& token) {
        const char mark = decimalMarkOf(textOf(token));
        if (mark == 0) {
            return std::nullopt;
        }
        if (!firstDecimal_) {
            firstDecimal_ = token;
            table().decimalComma_ = mark == ',';
            return std::nullopt;
        }
        const char first = decimalMarkOf(textOf(*firstDecimal_));
        if (mark == first) {
            return std::nullopt;
        }
        return measurementProblem(
            at(token.line, fieldOfLastValue()) + "\"" + std::string(textOf(token)) + "\" has " +
            std::string(markName(mark)) + " where \"" + std::string(textOf(*firstDecimal_)) +
            "\" on line " + std::to_string(firstDecimal_->line) + " has " +
            std::string(markName(first)) + "; a data block writes all its numbers one way");
    }

    // The field a value of the open row falls in: its name, or its place from 1.
    std::string fieldOfLastValue() const {
        const CgatsTable& t = tables_.back();
        const std::size_t index = t.cells_.size() - 1 - t.rows_.back().firstCell;
        return index < t.fields_.size() && !t.fields_[index].empty() ? t.fields_[index]
                                                                     : std::to_string(index + 1);
    }

    // A row may fall short of the data format (its last values missing), never go beyond it.
    std::optional<Problem> closeRow(std::size_t line) {
        if (!rowOpen_) {
            return std::nullopt;
        }
        rowOpen_ = false;
        const CgatsTable& t = tables_.back();
        const std::size_t values = t.cells_.size() - t.rows_.back().firstCell;
        if (t.fields_.empty() || values <= t.fields_.size()) {
            return std::nullopt;
        }
        return measurementProblem("line " + std::to_string(line) + ": " + std::to_string(values) +
                                  " values where the data format names " +
                                  std::to_string(t.fields_.size()) + " fields");
    }

    std::optional<Problem> endOfFile() {
        Token end{Token::LineEnd, text_.size(), 0, 0, 0};
        if (std::optional<Problem> problem = endOfLine(end)) {
            return problem;
        }
        if (state_ == State::Format) {
            return measurementProblem("the data format has no END_DATA_FORMAT and no data follow");
        }
        // Without END_DATA the declared count tells a whole block from one cut short.
        const std::size_t rows = table().rows_.size();
        if (state_ == State::Data && declaredSets_ && rows < *declaredSets_) {
            return measurementProblem("the data end after " + std::to_string(rows) + " of the " +
                                      std::to_string(*declaredSets_) +
                                      " sets NUMBER_OF_SETS declares, without END_DATA: the "
                                      "file is cut short");
        }
        return std::nullopt;
    }

    std::string_view text_;
    Tokenizer tokens_;
    std::vector<CgatsTable> tables_;
    std::string firstLine_;
    State state_ = State::Header;
    bool lineHasTokens_ = false;
    bool rowOpen_ = false;
    bool tableDone_ = false;
    std::optional<CgatsKeyword> keyword_;
    std::optional<Token> firstDecimal_;
    std::optional<std::size_t> declaredSets_;
};

Problem measurementProblem(std::string what) {
    return {{ProblemBox{messages::kMeasurementFileError, ContentProblem{0, {}, std::move(what)}}},
            BuildButton::Disable};
}

std::string CgatsKeyword::text() const {
    std::string joined;
    for (const std::string& value : values) {
        const std::size_t first = value.find_first_not_of(" \t");
        if (first != std::string::npos) {
            const std::size_t last = value.find_last_not_of(" \t");
            joined += (joined.empty() ? "" : " ") + value.substr(first, last - first + 1);
        }
    }
    return joined;
}

Result<CgatsTable> CgatsTable::load(std::string_view bytes, std::string_view wantedField) {
    if (bytes.empty()) {
        return measurementProblem("the file is empty");
    }
    if (bytes.size() > kLargestFile) {
        return measurementProblem("the file is too large to be a measurement file");
    }
    Result<std::vector<CgatsTable>> tables = CgatsReader(bytes).read();
    if (!tables) {
        return tables.problem();
    }
    auto chosen = std::ranges::find_if(
        *tables, [&](const CgatsTable& t) { return t.findField(wantedField).has_value(); });
    for (const auto has : {+[](const CgatsTable& t) { return t.rowCount() > 0; },
                           +[](const CgatsTable& t) { return !t.fields().empty(); }}) {
        if (chosen == tables->end()) {
            chosen = std::ranges::find_if(*tables, has);
        }
    }
    if (chosen == tables->end()) {
        return measurementProblem("not a CGATS or IT8 measurement file: it has no data");
    }
    if (chosen != tables->begin()) {
        const std::vector<CgatsKeyword>& first = tables->front().keywords_;
        chosen->keywords_.insert(chosen->keywords_.end(), first.begin(), first.end());
    }
    chosen->text_ = std::string(bytes);
    return std::move(*chosen);
}

std::optional<std::size_t> CgatsTable::findField(std::string_view name) const {
    const auto found = std::ranges::find_if(
        fields_, [&](const std::string& field) { return sameLetters(field, name); });
    return found == fields_.end()
               ? std::nullopt
               : std::optional(static_cast<std::size_t>(found - fields_.begin()));
}

std::size_t CgatsTable::valueCount(int row) const {
    const auto r = static_cast<std::size_t>(row);
    const std::size_t end = r + 1 < rows_.size() ? rows_[r + 1].firstCell : cells_.size();
    return end - rows_[r].firstCell;
}

std::optional<std::string_view> CgatsTable::value(int row, std::size_t field) const {
    if (field >= valueCount(row)) {
        return std::nullopt;
    }
    const Cell& cell = cells_[rows_[static_cast<std::size_t>(row)].firstCell + field];
    return std::string_view(text_).substr(cell.offset, cell.length);
}

int CgatsTable::columnOf(int row, std::size_t field) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    return static_cast<int>(cells_[r.firstCell + field].offset - r.lineStart) + 1;
}

Problem CgatsTable::problemAt(int row, std::size_t field, std::string_view what) const {
    const std::string name = field < fields_.size() ? fields_[field] : std::to_string(field + 1);
    return measurementProblem(at(static_cast<std::size_t>(lineOf(row)), name) + std::string(what));
}

Result<double> CgatsTable::number(int row, std::size_t field) const {
    const std::optional<std::string_view> text = value(row, field);
    if (!text || text->empty()) {
        return problemAt(row, field, "no value");
    }
    std::string digits(text->front() == '+' ? text->substr(1) : *text);
    if (decimalComma_) {
        std::ranges::replace(digits, ',', '.');
    }
    double number = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
        return problemAt(row, field, "\"" + std::string(*text) + "\" is not a number");
    }
    return number;
}

std::optional<std::string> CgatsTable::property(std::string_view keyword) const {
    const auto found = std::ranges::find_if(
        keywords_, [&](const CgatsKeyword& k) { return sameLetters(k.name, keyword); });
    return found == keywords_.end() ? std::nullopt : std::optional(found->text());
}

std::string CgatsTable::patchName(int row) const {
    for (const std::string_view name : {"SAMPLE_ID", "SAMPLE_NAME"}) {
        if (const std::optional<std::size_t> field = findField(name)) {
            if (const std::optional<std::string_view> text = value(row, *field)) {
                return std::string(*text);
            }
        }
    }
    return "number " + std::to_string(row + 1);
}

}  // namespace quendal
