#include "import/raw_header.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <vector>

namespace quendal {
namespace {

constexpr char kShield = '_';

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return result;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// The words of a header line: quoted values keep their blanks; a '#' outside quotes ends it.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"' || line[i] == '\'') {
            const std::size_t close = line.find(line[i], i + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && !isBlank(line[end]) && line[end] != '#') {
                ++end;
            }
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

bool isListKeyword(const std::string& keyword) {
    return keyword == "INK_NAMES" || keyword == "COLORANT_NAMES" || keyword == "CHANNEL_NAMES";
}

// The channel a per-channel keyword names, or 0.
int channelOfKeyword(const std::string& keyword) {
    static const std::regex pattern("(?:INK|COLORANT|CHANNEL)(?:_NAME)?_?([0-9]{1,3})");
    std::smatch match;
    return std::regex_match(keyword, match, pattern) ? std::stoi(match[1].str()) : 0;
}

// One value naming several inks: split at commas or semicolons, else at blanks.
std::vector<std::string> splitList(const std::string& value) {
    const bool listed = value.find_first_of(",;") != std::string::npos;
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t end =
            std::min(value.find_first_of(listed ? ",;" : " \t", start), value.size());
        if (std::string name = trimmed(std::string_view(value).substr(start, end - start));
            !name.empty()) {
            names.push_back(std::move(name));
        }
        start = end + 1;
    }
    return names;
}

// Calls `onLine(line, ending, isHeader, words)` for each line; a line ends at LF or CR (the
// ending is passed on as found, empty at the end of the bytes). Words are read in the header only.
template <typename OnLine>
void forEachLine(std::string_view bytes, OnLine&& onLine) {
    bool header = true;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        const std::vector<std::string> words = header ? wordsOf(line) : std::vector<std::string>{};
        if (header && !words.empty() && upper(words.front()) == "BEGIN_DATA") {
            header = false;
        }
        onLine(line, bytes.substr(end, end < bytes.size() ? 1 : 0), header, words);
        start = end + 1;
    }
}

// Appends a header line, a field name that begins with a digit shielded inside the data format
// (from BEGIN_DATA_FORMAT to END_DATA_FORMAT, on this line or others).
void appendShielded(std::string& out, std::string_view line, bool& inFormat) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((i == 0 || isBlank(line[i - 1])) && !isBlank(line[i])) {
            if (inFormat && std::isdigit(static_cast<unsigned char>(line[i]))) {
                out += kShield;
            }
            const std::string_view rest = line.substr(i);
            const std::string word = upper(rest.substr(0, rest.find_first_of(" \t")));
            if (word == "BEGIN_DATA_FORMAT" || word == "END_DATA_FORMAT") {
                inFormat = word == "BEGIN_DATA_FORMAT";
            }
        }
        out += line[i];
    }
}

}  // namespace

std::map<int, std::string> inkNamesOfHeader(std::string_view bytes) {
    std::map<int, std::string> names;
    forEachLine(bytes, [&](std::string_view, std::string_view, bool header,
                           const std::vector<std::string>& words) {
        if (!header || words.size() < 2) {
            return;
        }
        const std::string keyword = upper(words.front());
        if (isListKeyword(keyword)) {
            const std::vector<std::string> listed =
                words.size() == 2 ? splitList(words[1])
                                  : std::vector<std::string>(words.begin() + 1, words.end());
            for (std::size_t i = 0; i < listed.size(); ++i) {
                names[static_cast<int>(i) + 1] = listed[i];
            }
        } else if (const int channel = channelOfKeyword(keyword); channel > 0) {
            names[channel] = trimmed(words[1]);
        }
    });
    return names;
}

std::string parserReadable(std::string_view bytes) {
    std::string readable;
    readable.reserve(bytes.size() + 64);
    bool inFormat = false;
    forEachLine(bytes, [&](std::string_view line, std::string_view ending, bool header,
                           const std::vector<std::string>& words) {
        if (header && words.size() > 2 && isListKeyword(upper(words.front()))) {
            readable += '#';
        }
        if (header) {
            appendShielded(readable, line, inFormat);
        } else {
            readable.append(line);
        }
        readable.append(ending);
    });
    return readable;
}

std::string unshieldedFieldName(std::string_view name) {
    if (name.size() > 1 && name.front() == kShield &&
        std::isdigit(static_cast<unsigned char>(name[1]))) {
        name.remove_prefix(1);
    }
    return std::string(name);
}

}  // namespace quendal
