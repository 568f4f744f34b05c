#pragma once

#include <string>
#include <string_view>

namespace quendal {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

/// Decodes the code point of UTF-8 text at `pos` and moves `pos` past it. A malformed sequence
/// yields U+FFFD and moves one byte on, so every byte is consumed and scanning always ends.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

/// Whether a well-formed UTF-8 sequence starts at `pos` (its length in `length`).
bool wellFormedAt(std::string_view text, std::size_t pos, std::size_t& length);

bool isValidUtf8(std::string_view text);

/// Whether every byte of `text` is below 0x80.
bool isAscii(std::string_view text);

/// Appends `c` as UTF-8; surrogates and values above U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t c);

}  // namespace quendal
