#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/cgats_table.h"
#include "input/ink.h"

namespace quendal {

/// The fields of each ink's device value, in percent, as CGATS names them.
inline constexpr PerInk<std::string_view> kCmykFields = {{"CMYK_K", "CMYK_C", "CMYK_M", "CMYK_Y"}};

/// A field of device values (percent) and the ink it prints, none for an ink other than black,
/// cyan, magenta and yellow (an orange, a light cyan), whose name is then kept.
struct DeviceChannel {
    std::size_t field = 0;
    std::optional<Ink> ink;
    std::string name;
};

/// The ink an ink name stands for, any letter case: cyan or c, magenta or m, yellow or y, black
/// or k; none for any other name.
std::optional<Ink> inkOfName(std::string_view name);

/// The ink names a table's header gives its device channels, channel k (from 1) to the name as
/// written: a list keyword (INK_NAMES, COLORANT_NAMES, CHANNEL_NAMES) naming the channels in
/// order, as several values or one split at commas, semicolons or blanks; a keyword per channel
/// (INK_3, COLORANT_3, CHANNEL_NAME_3, ...); or a vendor's LGOMCCHANNEL03 "InkName = 'Cyan' ...".
std::map<int, std::string> inkNamesOfHeader(const CgatsTable& table);

/// The table's device channels: CMYK_C, CMYK_M, CMYK_Y and CMYK_K when it has them, else its
/// nCLR_1 ... nCLR_n fields with the inks its header names. A problem names the channels found
/// when they cannot be told apart: unnamed, or without one channel of each of the four inks.
Result<std::vector<DeviceChannel>> deviceChannels(const CgatsTable& table);

}  // namespace quendal
