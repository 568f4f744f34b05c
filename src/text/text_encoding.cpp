#include "text/text_encoding.h"

#include "text/charset_conversion.h"
#include "text/unicode.h"
#include "text/utf16.h"

namespace quendal {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kAscii = "ASCII";

Result<std::string> decodeUtf8Exactly(std::string_view bytes) {
    if (!isValidUtf8(bytes)) {
        return unexpectedProblemOf("The file is not valid UTF-8 text");
    }
    return std::string(bytes);
}

// Pairs the bytes into UTF-16 units, which utf16ToUtf8 then converts: 41 00 is 0x0041 in
// little-endian order and 0x4100 in big-endian order. The loop stops before an odd last byte,
// which becomes U+FFFD at the end.
std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Where char is signed, a byte from 0x80 on would widen to a negative number and its sign
        // bits would overwrite the other half of the unit.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(
            static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    std::string out = utf16ToUtf8(units);
    if (bytes.size() % 2 != 0) {
        appendUtf8(out, kReplacementCharacter);  // a lone trailing byte
    }
    return out;
}

Result<std::string> decodeIn(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Ascii:
            return charsetToUtf8(bytes, kAscii);
        case TextEncoding::Utf16LittleEndian:
            return decodeUtf16(bytes, false);
        case TextEncoding::Utf16BigEndian:
            return decodeUtf16(bytes, true);
        case TextEncoding::Utf8:
            return decodeUtf8Exactly(bytes);
        case TextEncoding::Utf7:
            return utf7ToUtf8(bytes);
    }
    return charsetToUtf8(bytes, kAscii);
}

// Text without a mark that is valid UTF-8 and not plain ASCII: Notepad and most editors save
// such files, and a legacy code page seldom makes valid UTF-8 by chance.
bool holdsUtf8Sequences(std::string_view bytes) {
    return !isAscii(bytes) && isValidUtf8(bytes);
}

// A UTF-8 file is taken as it is; one that is not valid UTF-8 was written in Windows-1252, the
// whole file, not byte by byte. Under any other set, UTF-8 with multi-byte sequences is still
// UTF-8; plain ASCII keeps the set's reading (0x5C is the yen sign in Shift-JIS).
std::string decodeAnsi(std::string_view bytes, std::string_view charset) {
    if (isUtf8Charset(charset)) {
        return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
    }
    if (holdsUtf8Sequences(bytes)) {
        return std::string(bytes);
    }
    if (isWindows1252Charset(charset)) {
        return windows1252ToUtf8(bytes);
    }
    return charsetToUtf8(bytes, charset);
}

}  // namespace

Result<std::string> decodeText(std::string_view bytes, std::optional<TextEncoding> chosen,
                               std::string_view charset) {
    if (bytes.starts_with(kUtf8Mark)) {
        return decodeUtf8Exactly(bytes.substr(kUtf8Mark.size()));
    }
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
        return decodeUtf16(bytes.substr(kUtf16LittleEndianMark.size()), false);
    }
    if (bytes.starts_with(kUtf16BigEndianMark)) {
        return decodeUtf16(bytes.substr(kUtf16BigEndianMark.size()), true);
    }
    if (chosen) {
        return decodeIn(bytes, *chosen);
    }
    return decodeAnsi(bytes, charset);
}

bool decodesToItself(std::string_view bytes, std::optional<TextEncoding> chosen,
                     std::string_view charset) {
    if (bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LittleEndianMark) ||
        bytes.starts_with(kUtf16BigEndianMark)) {
        return false;
    }
    const bool readAsUtf8 = chosen ? *chosen == TextEncoding::Utf8 : isUtf8Charset(charset);
    if (readAsUtf8) {
        return isValidUtf8(bytes);
    }
    if (chosen && *chosen != TextEncoding::Ascii) {
        return false;
    }
    if (isAscii(bytes)) {
        return readsAsciiAsItself(chosen ? kAscii : charset);
    }
    return !chosen && isValidUtf8(bytes);
}

std::string encodeText(std::string_view utf8, std::string_view charset) {
    if (isUtf8Charset(charset)) {
        return std::string(utf8);
    }
    return utf8ToCharset(utf8, charset);
}

}  // namespace quendal
