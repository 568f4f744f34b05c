#include "support/ramp_strips.h"

#include <algorithm>
#include <array>

namespace quendal::test {
namespace {

constexpr std::array<const char*, 4> kInkNames = {"Black", "Cyan", "Magenta", "Yellow"};
constexpr std::array<const char*, 4> kCmykFields = {"CMYK_K", "CMYK_C", "CMYK_M", "CMYK_Y"};

// The channel (column) of ink 0 black ... 3 yellow; -1 for an ink the strip has no channel of.
int channelOf(const RampStrip& strip, const std::string& ink) {
    if (strip.channelInks.empty()) {
        for (int i = 0; i < 4; ++i) {
            if (ink == kInkNames[static_cast<std::size_t>(i)]) {
                return i;
            }
        }
        return -1;
    }
    for (std::size_t i = 0; i < strip.channelInks.size(); ++i) {
        if (strip.channelInks[i] == ink) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string header(const RampStrip& strip, std::size_t channels, int rows) {
    std::string text = "CGATS.17\n";
    if (!strip.channelInks.empty() && strip.nameInks) {
        if (!strip.inkNamesHeader.empty()) {
            text += strip.inkNamesHeader;
        } else {
            text += "INK_NAMES";
            for (const std::string& ink : strip.channelInks) {
                text += "\t\"" + ink + "\"";
            }
            text += "\n";
        }
    }
    text += "NUMBER_OF_FIELDS\t" + std::to_string(channels + 5) + "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (std::size_t c = 0; c < channels; ++c) {
        text += "\t" + (strip.channelInks.empty()
                            ? std::string(kCmykFields[c])
                            : std::to_string(channels) + "CLR_" + std::to_string(c + 1));
    }
    return text + "\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" +
           std::to_string(rows) + "\nBEGIN_DATA\n";
}

}  // namespace

std::string rampStripFile(const RampStrip& strip) {
    const std::size_t channels = strip.channelInks.empty() ? 4 : strip.channelInks.size();
    std::string rows;
    int id = 0;
    // A row of `percent` on `channel` (none: paper), read as `ink` (ink 0 ... 3) would be.
    const auto addRow = [&](int channel, double percent, int ink) {
        rows += std::to_string(++id);
        for (std::size_t c = 0; c < channels; ++c) {
            rows += "\t" + std::to_string(static_cast<int>(c) == channel ? percent : 0.0);
        }
        for (int r = 0; r < 4; ++r) {
            rows += "\t" + std::to_string(strip.reading(ink, channel < 0 ? 0.0 : percent, r));
        }
        rows += "\n";
    };
    if (std::find(strip.levels.begin(), strip.levels.end(), 0.0) != strip.levels.end()) {
        addRow(-1, 0.0, 0);
    }
    for (int ink = 0; ink < 4; ++ink) {
        const int channel = channelOf(strip, kInkNames[static_cast<std::size_t>(ink)]);
        for (const double level : strip.levels) {
            if (level > 0.0 && channel >= 0) {
                addRow(channel, level, ink);
            }
        }
    }
    for (std::size_t c = 0; c < strip.channelInks.size() && strip.otherInkPatches; ++c) {
        if (channelOf(strip, strip.channelInks[c]) == static_cast<int>(c) &&
            std::find(kInkNames.begin(), kInkNames.end(), strip.channelInks[c]) ==
                kInkNames.end()) {
            addRow(static_cast<int>(c), 50.0, 2);
            addRow(static_cast<int>(c), 100.0, 2);
        }
    }
    return header(strip, channels, id) + rows + "END_DATA\n";
}

}  // namespace quendal::test
