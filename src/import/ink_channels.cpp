#include "import/ink_channels.h"

#include <algorithm>
#include <regex>

#include "import/measurement_file_error.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

// A field nCLR_k of the table, by its channel k.
struct NumberedField {
    std::size_t field = 0;
    int channel = 0;
};

std::vector<NumberedField> numberedFields(const CgatsTable& table) {
    static const std::regex pattern("[0-9]+CLR_([0-9]{1,3})", std::regex::icase);
    std::vector<NumberedField> found;
    for (std::size_t i = 0; i < table.fields().size(); ++i) {
        std::smatch match;
        if (std::regex_match(table.fields()[i], match, pattern)) {
            found.push_back({i, std::stoi(match[1].str())});
        }
    }
    return found;
}

std::vector<DeviceChannel> cmykChannels(const CgatsTable& table) {
    std::vector<DeviceChannel> channels;
    for (const Ink ink : kDensityFileInks) {
        const std::optional<std::size_t> field = table.findField(kCmykFields[ink]);
        if (!field) {
            throw MeasurementFileError(
                "no " + std::string(kCmykFields[ink]) +
                " field: the device values CMYK_C, CMYK_M, CMYK_Y and CMYK_K (or nCLR_1 ... "
                "nCLR_n with the inks named) tell the inks apart");
        }
        channels.push_back({*field, ink});
    }
    return channels;
}

// "5CLR_1 "Cyan", 5CLR_2 (no name), ...": what the file says of each channel.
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

std::vector<DeviceChannel> deviceChannels(const CgatsTable& table,
                                          const std::map<int, std::string>& inkNames) {
    const std::vector<NumberedField> numbered = numberedFields(table);
    if (numbered.empty() || table.findField(kCmykFields[Ink::Cyan])) {
        return cmykChannels(table);
    }
    const auto refuse = [&](const std::string& why) {
        throw MeasurementFileError("device values in " + channelsFound(table, numbered, inkNames) +
                                   ": " + why);
    };
    std::vector<DeviceChannel> channels;
    PerInk<int> fieldsPerInk;
    for (const NumberedField& f : numbered) {
        const auto name = inkNames.find(f.channel);
        if (name == inkNames.end()) {
            refuse("the header names no ink for " + table.fields()[f.field] +
                   " (a keyword such as INK_NAMES \"Cyan\" \"Magenta\" \"Yellow\" \"Black\" names "
                   "the channels in order)");
        }
        const std::optional<Ink> ink = inkOfName(name->second);
        if (ink && ++fieldsPerInk[*ink] > 1) {
            refuse("two channels of " + std::string(inkWord(*ink)) + " ink");
        }
        channels.push_back({f.field, ink});
    }
    for (const Ink ink : kDensityFileInks) {
        if (fieldsPerInk[ink] == 0) {
            refuse("no channel of " + std::string(inkWord(ink)) + " ink");
        }
    }
    return channels;
}

}  // namespace quendal
