#include "import/ink_channels.h"

#include <algorithm>
#include <regex>

#include "text/ascii_case.h"

namespace quendal {
namespace {

// A field nCLR_k of the table, by its channel k.
struct NumberedField {
    std::size_t field = 0;
    int channel = 0;
};

std::vector<NumberedField> numberedFields(const CgatsTable& table) {
    static const std::regex pattern("[0-9]+CLR_([0-9]{1,3})");
    std::vector<NumberedField> found;
    for (std::size_t i = 0; i < table.fields().size(); ++i) {
        std::smatch match;
        const std::string name = asciiUpper(table.fields()[i]);
        if (std::regex_match(name, match, pattern)) {
            found.push_back({i, std::stoi(match[1].str())});
        }
    }
    return found;
}

Result<std::vector<DeviceChannel>> cmykChannels(const CgatsTable& table) {
    if (table.findField("RGB_R") && !table.findField("CMYK_K")) {
        return measurementProblem(
            "device values in RGB_R, RGB_G, RGB_B: an RGB chart, which prints no CMYK ramps");
    }
    std::vector<DeviceChannel> channels;
    for (const Ink ink : kDensityFileInks) {
        const std::optional<std::size_t> field = table.findField(kCmykFields[ink]);
        if (!field) {
            return measurementProblem(
                "no " + std::string(kCmykFields[ink]) +
                " field: the device values CMYK_C, CMYK_M, CMYK_Y and CMYK_K (or nCLR_1 ... "
                "nCLR_n with the inks named) tell the inks apart");
        }
        channels.push_back({*field, ink, {}});
    }
    return channels;
}

// "5CLR_1 "Cyan", 5CLR_2 (no ink named), ...": what the file says of each channel.
std::string channelsFound(const CgatsTable& table, const std::vector<NumberedField>& fields,
                          const std::map<int, std::string>& inkNames) {
    std::string text;
    for (const NumberedField& f : fields) {
        const auto name = inkNames.find(f.channel);
        text += (text.empty() ? "" : ", ") + table.fields()[f.field] +
                (name == inkNames.end() ? " (no ink named)" : " \"" + name->second + "\"");
    }
    return text;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos
               ? std::string()
               : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// One value naming several inks: split at commas or semicolons, else at blanks.
std::vector<std::string> splitList(std::string_view value) {
    const std::string_view marks =
        value.find_first_of(",;") != std::string_view::npos ? ",;" : " \t";
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t end = std::min(value.find_first_of(marks, start), value.size());
        if (std::string name = trimmed(value.substr(start, end - start)); !name.empty()) {
            names.push_back(std::move(name));
        }
        start = end + 1;
    }
    return names;
}

// The name in "InkName = 'Cyan' InkType = ...", quoted with either quote or bare; the keyword
// in any letter case (matched in capitals, which keep every byte's place), the name as written.
std::optional<std::string> vendorInkName(const std::string& value) {
    static const std::regex pattern(R"re(INKNAME[ \t]*=[ \t]*(?:'([^']*)'|"([^"]*)"|([^ \t]+)))re");
    const std::string upper = asciiUpper(value);
    std::smatch match;
    if (!std::regex_search(upper, match, pattern)) {
        return std::nullopt;
    }
    for (std::size_t group = 1; group < match.size(); ++group) {
        if (match[group].matched) {
            return trimmed(std::string_view(value).substr(
                static_cast<std::size_t>(match.position(static_cast<int>(group))),
                static_cast<std::size_t>(match.length(static_cast<int>(group)))));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Ink> inkOfName(std::string_view name) {
    for (const Ink ink : kDensityFileInks) {
        const std::string_view word = inkWord(ink);
        const std::string_view letter = ink == Ink::Black ? "k" : word.substr(0, 1);
        if (sameLetters(name, word) || sameLetters(name, letter)) {
            return ink;
        }
    }
    return std::nullopt;
}

std::map<int, std::string> inkNamesOfHeader(const CgatsTable& table) {
    // Keywords in any letter case, folded as ASCII: a regex's own case folding is the locale's.
    static const std::regex perChannel("(?:INK|COLORANT|CHANNEL)(?:_NAME)?_?([0-9]{1,3})");
    static const std::regex vendor("LGOMCCHANNEL([0-9]{1,3})");
    std::map<int, std::string> names;
    for (const CgatsKeyword& keyword : table.keywords()) {
        std::smatch match;
        const std::string upper = asciiUpper(keyword.name);
        if (keyword.values.empty()) {
            continue;
        }
        if (sameLetters(keyword.name, "INK_NAMES") || sameLetters(keyword.name, "COLORANT_NAMES") ||
            sameLetters(keyword.name, "CHANNEL_NAMES")) {
            const std::vector<std::string> listed =
                keyword.values.size() == 1 ? splitList(keyword.values.front()) : keyword.values;
            for (std::size_t i = 0; i < listed.size(); ++i) {
                names.try_emplace(static_cast<int>(i) + 1, trimmed(listed[i]));
            }
        } else if (std::regex_match(upper, match, vendor)) {
            if (std::optional<std::string> name = vendorInkName(keyword.text())) {
                names.try_emplace(std::stoi(match[1].str()), std::move(*name));
            }
        } else if (std::regex_match(upper, match, perChannel)) {
            names.try_emplace(std::stoi(match[1].str()), trimmed(keyword.text()));
        }
    }
    return names;
}

Result<std::vector<DeviceChannel>> deviceChannels(const CgatsTable& table) {
    const std::vector<NumberedField> numbered = numberedFields(table);
    if (numbered.empty() || table.findField(kCmykFields[Ink::Cyan])) {
        return cmykChannels(table);
    }
    const std::map<int, std::string> inkNames = inkNamesOfHeader(table);
    const auto refuse = [&](const std::string& why) {
        return measurementProblem("device values in " + channelsFound(table, numbered, inkNames) +
                                  ": " + why);
    };
    std::vector<DeviceChannel> channels;
    PerInk<int> fieldsPerInk;
    for (const NumberedField& f : numbered) {
        const auto name = inkNames.find(f.channel);
        if (name == inkNames.end()) {
            return refuse("the header names no ink for " + table.fields()[f.field] +
                          " (a keyword such as INK_NAMES \"Cyan\" \"Magenta\" \"Yellow\" \"Black\" "
                          "names the channels in order)");
        }
        const std::optional<Ink> ink = inkOfName(name->second);
        if (ink && ++fieldsPerInk[*ink] > 1) {
            return refuse("two channels of " + std::string(inkWord(*ink)) + " ink");
        }
        channels.push_back({f.field, ink, name->second});
    }
    for (const Ink ink : kDensityFileInks) {
        if (fieldsPerInk[ink] == 0) {
            return refuse("no channel of " + std::string(inkWord(ink)) + " ink");
        }
    }
    return channels;
}

}  // namespace quendal
