#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quendal {

/// The ink names a measurement file's header gives its device channels, channel k (from 1) to
/// the name as written. Read from the bytes themselves: Little CMS refuses a keyword of several
/// values. A list keyword (INK_NAMES, COLORANT_NAMES, CHANNEL_NAMES) names channels in order,
/// as several quoted or bare words or as one value split at commas, semicolons or blanks; a
/// keyword per channel (INK_3, COLORANT_3, CHANNEL_3, INK_NAME_3, COLORANT_NAME_3, ...) names
/// one. Keywords in any letter case; the header ends at BEGIN_DATA.
std::map<int, std::string> inkNamesOfHeader(std::string_view bytes);

/// The bytes as Little CMS 2.14 reads them right: a list keyword of several values becomes a
/// comment (the parser stops on it), and a field name that begins with a digit (5CLR_1), which
/// the parser glues to the word before it, gets a leading underscore. Data rows are left alone.
std::string parserReadable(std::string_view bytes);

/// A field name as the file wrote it, the underscore parserReadable added taken off.
std::string unshieldedFieldName(std::string_view name);

}  // namespace quendal
