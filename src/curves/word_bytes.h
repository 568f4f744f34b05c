#pragma once

#include <array>
#include <cstddef>

#include "text/letter_or_digit.h"

namespace quendal {

/// What each byte is to the word splitter: ASCII is classified at once (letters, digits and
/// the full stop make words), a byte from 0x80 on starts a character that has to be decoded.
enum class ByteKind : unsigned char { Separator, WordCharacter, Decode };

inline constexpr unsigned kFirstNonAscii = 0x80;
inline constexpr std::size_t kByteValues = 256;

inline constexpr bool isWordCharacter(char32_t c) {
    return c == U'.' || isLetterOrDigit(c);
}

inline constexpr std::array<ByteKind, kByteValues> kByteKinds = [] {
    std::array<ByteKind, kByteValues> kinds{};
    for (unsigned b = 0; b < kinds.size(); ++b) {
        if (b >= kFirstNonAscii) {
            kinds[b] = ByteKind::Decode;
        } else {
            kinds[b] = isWordCharacter(b) ? ByteKind::WordCharacter : ByteKind::Separator;
        }
    }
    return kinds;
}();

inline ByteKind byteKind(char byte) {
    return kByteKinds[static_cast<unsigned char>(byte)];
}

}  // namespace quendal
