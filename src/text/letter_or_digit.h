#pragma once

namespace quendal {

/// Whether `c`, beyond ASCII, is a letter or a decimal digit of any script.
bool isNonAsciiLetterOrDigit(char32_t c);

/// Whether `c` is a letter or a decimal digit of any script. Inline for ASCII, which nearly every
/// character of a density file is.
constexpr bool isLetterOrDigit(char32_t c) {
    if (c < 0x80) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return isNonAsciiLetterOrDigit(c);
}

}  // namespace quendal
