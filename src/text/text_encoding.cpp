#include "text/text_encoding.h"

#include <array>
#include <cctype>

#include "text/unicode.h"
#include "text/utf7.h"

namespace quendal {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Windows-1252 bytes 0x80-0x9F; zero where the code page leaves a byte undefined.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t singleByteToCodePoint(unsigned char b, CharsetKind kind) {
    if (b < 0x80) {
        return b;
    }
    switch (kind) {
        case CharsetKind::Latin1:
            return b;
        case CharsetKind::Windows1252:
            if (b >= 0xA0) {
                return b;
            }
            return kWindows1252High[b - 0x80] != 0 ? kWindows1252High[b - 0x80]
                                                   : kReplacementCharacter;
        default:
            return kReplacementCharacter;
    }
}

char codePointToSingleByte(char32_t c, CharsetKind kind) {
    if (c < 0x80) {
        return static_cast<char>(c);
    }
    if (kind == CharsetKind::Latin1 && c <= 0xFF) {
        return static_cast<char>(c);
    }
    if (kind == CharsetKind::Windows1252) {
        if (c >= 0xA0 && c <= 0xFF) {
            return static_cast<char>(c);
        }
        for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
            if (kWindows1252High[i] != 0 && kWindows1252High[i] == c) {
                return static_cast<char>(0x80 + i);
            }
        }
    }
    return '?';
}

std::string decodeUtf8Exactly(std::string_view bytes) {
    if (!isValidUtf8(bytes)) {
        throw TextDecodeError("The file is not valid UTF-8 text");
    }
    return std::string(bytes);
}

std::string decodeUtf8Replacing(std::string_view bytes) {
    if (isValidUtf8(bytes)) {
        return std::string(bytes);  // nothing to replace
    }
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        appendUtf8(out, nextCodePoint(bytes, pos));
    }
    return out;
}

std::string decodeSingleByte(std::string_view bytes, CharsetKind kind) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < kFirstNonAscii) {
            out.push_back(b);
        } else {
            appendUtf8(out, singleByteToCodePoint(byte, kind));
        }
    }
    return out;
}

std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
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

std::string decodeIn(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Ascii:
            return decodeSingleByte(bytes, CharsetKind::Ascii);
        case TextEncoding::Utf16LittleEndian:
            return decodeUtf16(bytes, false);
        case TextEncoding::Utf16BigEndian:
            return decodeUtf16(bytes, true);
        case TextEncoding::Utf8:
            return decodeUtf8Exactly(bytes);
        case TextEncoding::Utf7:
            return utf7ToUtf8(bytes);
    }
    return decodeSingleByte(bytes, CharsetKind::Ascii);
}

}  // namespace

CharsetKind charsetKindOf(std::string_view charsetName) {
    std::string key;
    for (char c : charsetName) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
    }
    if (key == "UTF8" || key == "CP65001") {
        return CharsetKind::Utf8;
    }
    if (key == "ISO88591" || key == "LATIN1" || key == "ISO885911987" || key == "CP28591") {
        return CharsetKind::Latin1;
    }
    if (key == "CP1252" || key == "WINDOWS1252") {
        return CharsetKind::Windows1252;
    }
    return CharsetKind::Ascii;
}

std::string decodeText(std::string_view bytes, std::optional<TextEncoding> chosen,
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
    const CharsetKind kind = charsetKindOf(charset);
    return kind == CharsetKind::Utf8 ? decodeUtf8Replacing(bytes) : decodeSingleByte(bytes, kind);
}

bool decodesToItself(std::string_view bytes, std::optional<TextEncoding> chosen,
                     std::string_view charset) {
    if (bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LittleEndianMark) ||
        bytes.starts_with(kUtf16BigEndianMark)) {
        return false;
    }
    const bool readAsUtf8 =
        chosen ? *chosen == TextEncoding::Utf8 : charsetKindOf(charset) == CharsetKind::Utf8;
    if (readAsUtf8) {
        return isValidUtf8(bytes);
    }
    // Every ANSI set reads ASCII as ASCII.
    const bool readAsAnsi = !chosen || *chosen == TextEncoding::Ascii;
    return readAsAnsi && isAscii(bytes);
}

std::string encodeText(std::string_view utf8, std::string_view charset) {
    const CharsetKind kind = charsetKindOf(charset);
    if (kind == CharsetKind::Utf8) {
        return std::string(utf8);
    }
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < kFirstNonAscii) {
            out.push_back(utf8[pos++]);
        } else {
            out.push_back(codePointToSingleByte(nextCodePoint(utf8, pos), kind));
        }
    }
    return out;
}

}  // namespace quendal
