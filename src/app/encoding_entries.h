#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "text/text_encoding.h"

namespace quendal {

struct EncodingEntry {
    std::string_view title;
    std::optional<TextEncoding> encoding;  // none: the byte-order mark, else the ANSI set
};

/// The entries of the open dialog's "Encoding:" selector, first selected at first.
inline constexpr std::array<EncodingEntry, 6> kEncodingEntries = {{
    {"ANSI", std::nullopt},
    {"ASCII", TextEncoding::Ascii},
    {"Unicode", TextEncoding::Utf16LittleEndian},
    {"Big Endian Unicode", TextEncoding::Utf16BigEndian},
    {"UTF-8", TextEncoding::Utf8},
    {"UTF-7", TextEncoding::Utf7},
}};

/// The encoding of a selector entry; an index outside the list reads as "ANSI".
inline std::optional<TextEncoding> encodingOfEntry(int index) {
    if (index < 0 || index >= static_cast<int>(kEncodingEntries.size())) {
        return std::nullopt;
    }
    return kEncodingEntries[static_cast<std::size_t>(index)].encoding;
}

}  // namespace quendal
