/*
 * Checks, reads and writes UTF-8. wellFormedAt holds the rules for a single character;
 * nextCodePoint decodes by them and isValidUtf8 applies them across a text, so both agree on what
 * is malformed. The two whole-text checks pass over ASCII in blocks of words before looking at
 * smaller pieces. appendUtf8 works in the other direction, from a code point to bytes.
 */
#include "text/unicode.h"

#include <cstdint>
#include <cstring>

namespace quendal {
namespace {

constexpr std::uint64_t kHighBitOfEachByte = 0x8080808080808080u;

// Whether the `Words` * 8 bytes at `bytes` are all ASCII: the words are or-ed together and
// tested once.
template <std::size_t Words>
bool isAsciiBlock(const char* bytes) {
    // memcpy allows `bytes` to have any alignment. Byte order does not matter, since the mask
    // tests the same bit in each byte.
    std::uint64_t highBits = 0;
    for (std::size_t w = 0; w < Words; ++w) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + w * sizeof word, sizeof word);
        highBits |= word;
    }
    return (highBits & kHighBitOfEachByte) == 0;
}

// Long ASCII runs, as whole files nearly always are, are skipped this many words at a time.
constexpr std::size_t kWideBlockWords = 4;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

// `pos` must lie inside the text. `length` is set only when the answer is true. Just the second
// byte has a range that depends on the lead: E0 80 80 fails because 80 is below A0, while E0 A0 80
// is U+0800.
bool wellFormedAt(std::string_view text, std::size_t pos, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        length = 1;
        return true;
    }
    std::size_t need = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 3;
        lowest = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        highest = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 4;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        // A continuation byte cannot lead, C0 and C1 could only begin overlong forms, and F5 and
        // above would pass U+10FFFF.
        return false;
    }
    // The length test must stay first, as it keeps byte(1) and the loop below within the text.
    if (pos + need > text.size() || byte(1) < lowest || byte(1) > highest) {
        return false;
    }
    for (std::size_t k = 2; k < need; ++k) {
        if (!isContinuation(byte(k))) {
            return false;
        }
    }
    length = need;
    return true;
}

// A malformed sequence costs one byte and gives U+FFFD, so a caller's loop moves on and retries at
// the next byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    std::size_t length = 0;
    if (!wellFormedAt(text, pos, length)) {
        ++pos;
        return kReplacementCharacter;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    // The shift leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        c = (c << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3F);
    }
    pos += length;
    return c;
}

bool isValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    std::size_t length = 0;
    constexpr std::size_t kWideBlockBytes = kWideBlockWords * sizeof(std::uint64_t);
    while (pos < text.size()) {
        if (pos + kWideBlockBytes <= text.size() &&
            isAsciiBlock<kWideBlockWords>(text.data() + pos)) {
            // An all-ASCII block cannot cut a character in two, so `pos` still stands at the start
            // of one.
            pos += kWideBlockBytes;
            continue;
        }
        if (pos + sizeof(std::uint64_t) <= text.size() && isAsciiBlock<1>(text.data() + pos)) {
            pos += sizeof(std::uint64_t);
            continue;
        }
        if (!wellFormedAt(text, pos, length)) {
            return false;
        }
        pos += length;
    }
    return true;
}

bool isAscii(std::string_view text) {
    constexpr std::size_t kWideBlockBytes = kWideBlockWords * sizeof(std::uint64_t);
    std::size_t pos = 0;
    for (; pos + kWideBlockBytes <= text.size(); pos += kWideBlockBytes) {
        if (!isAsciiBlock<kWideBlockWords>(text.data() + pos)) {
            return false;
        }
    }
    // Fewer than 32 bytes remain here, and are tested singly so that no block reads past the end.
    for (; pos < text.size(); ++pos) {
        if (static_cast<unsigned char>(text[pos]) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Surrogates and values past the last code point have no UTF-8 form and are written as U+FFFD.
// Each later byte carries six bits: U+00E9 gives C0 | 3 = C3, then 80 | 29 = A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c > kMaxCodePoint || (c >= 0xD800 && c <= 0xDFFF)) {
        c = kReplacementCharacter;
    }
    const auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace quendal
