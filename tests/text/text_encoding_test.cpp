#include "text/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/unicode.h"

namespace quendal {
namespace {

using namespace std::string_literals;

constexpr const char* kCLocale = "ANSI_X3.4-1968";
const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kUtf16LeMark = "\xFF\xFE";
const std::string kUtf16BeMark = "\xFE\xFF";
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(CharsetKindOf, NamesAreMatchedIgnoringCaseAndPunctuation) {
    const std::pair<const char*, CharsetKind> kNames[] = {
        {"UTF-8", CharsetKind::Utf8},
        {"utf8", CharsetKind::Utf8},
        {"utf-8", CharsetKind::Utf8},
        {"CP65001", CharsetKind::Utf8},
        {"ISO-8859-1", CharsetKind::Latin1},
        {"iso_8859-1", CharsetKind::Latin1},
        {"latin1", CharsetKind::Latin1},
        {"CP1252", CharsetKind::Windows1252},
        {"windows-1252", CharsetKind::Windows1252},
        {kCLocale, CharsetKind::Ascii},
        {"", CharsetKind::Ascii},
        {"KOI8-R", CharsetKind::Ascii},
        // Near names of other sets must not be taken for the ones we map.
        {"ISO-8859-15", CharsetKind::Ascii},
        {"UTF-16", CharsetKind::Ascii},
        {"UTF-8X", CharsetKind::Ascii},
        {"CP125", CharsetKind::Ascii},
    };
    for (const auto& [name, kind] : kNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(charsetKindOf(name), kind);
    }
}

struct Decoding {
    const char* what;
    std::string bytes;
    std::optional<TextEncoding> chosen;
    const char* charset;
    std::string text;
};

TEST(DecodeText, AMarkWinsAndIsDropped) {
    const Decoding kCases[] = {
        {"UTF-8 mark over the C locale", kUtf8Mark + "caf\xC3\xA9", {}, kCLocale, "café"},
        {"UTF-8 mark over a chosen ASCII", kUtf8Mark + "\xC3\xA9", TextEncoding::Ascii, kCLocale,
         "é"},
        {"UTF-8 mark over Latin-1", kUtf8Mark + "\xC3\xA9", {}, "ISO-8859-1", "é"},
        {"UTF-16 LE mark", kUtf16LeMark + "a\0\xE9\0"s, {}, kCLocale, "aé"},
        {"UTF-16 LE mark over a chosen big-endian", kUtf16LeMark + "a\0"s,
         TextEncoding::Utf16BigEndian, kCLocale, "a"},
        {"UTF-16 BE mark", kUtf16BeMark + "\0a\x20\xAC"s, {}, kCLocale, "a€"},
        {"UTF-16 BE mark over a chosen UTF-8", kUtf16BeMark + "\0a"s, TextEncoding::Utf8, kCLocale,
         "a"},
        {"a second mark is text", kUtf8Mark + kUtf8Mark + "a", {}, kCLocale, "\uFEFFa"},
        {"only a UTF-8 mark", kUtf8Mark, {}, kCLocale, ""},
        {"only a UTF-16 mark", kUtf16LeMark, {}, kCLocale, ""},
        {"part of a UTF-8 mark is not one", "\xEF\xBB", {}, "ISO-8859-1", "ï»"},
        {"a UTF-8 mark later in the text is text", "a" + kUtf8Mark, {}, "UTF-8", "a\uFEFF"},
    };
    for (const Decoding& d : kCases) {
        SCOPED_TRACE(d.what);
        EXPECT_EQ(decodeText(d.bytes, d.chosen, d.charset), d.text);
    }
}

TEST(DecodeText, WithoutAMarkTheChosenEncodingThenTheCharsetDecides) {
    const Decoding kCases[] = {
        {"chosen ASCII", "caf\xE9", TextEncoding::Ascii, "ISO-8859-1", "caf\uFFFD"},
        {"chosen UTF-16 LE", "a\0b\0"s, TextEncoding::Utf16LittleEndian, kCLocale, "ab"},
        {"chosen UTF-16 BE", "\0a\0b"s, TextEncoding::Utf16BigEndian, kCLocale, "ab"},
        {"chosen UTF-8", "caf\xC3\xA9", TextEncoding::Utf8, kCLocale, "café"},
        {"chosen UTF-7", "A+ImIDkQ.", TextEncoding::Utf7, "UTF-8", "A≢Α."},
        {"UTF-8 charset", "caf\xC3\xA9", {}, "UTF-8", "café"},
        {"UTF-8 charset replaces a bad byte", "caf\xE9 ok", {}, "UTF-8", "caf\uFFFD ok"},
        {"Latin-1 maps every byte", "\xE9\x80\xFF", {}, "ISO-8859-1", "é\u0080ÿ"},
        {"CP1252 maps its own high bytes", "\x80\x8E\x9F\xA0\xE9", {}, "CP1252", "€Ž\u0178\u00A0é"},
        {"CP1252 replaces its undefined bytes",
         "\x81\x8D\x8F\x90\x9D",
         {},
         "CP1252",
         kReplacement + kReplacement + kReplacement + kReplacement + kReplacement},
        {"C locale replaces high bytes", "caf\xE9", {}, kCLocale, "caf\uFFFD"},
        {"unmapped charset reads as ASCII", "caf\xE9", {}, "KOI8-R", "caf\uFFFD"},
        {"NUL bytes are kept", "a\0b"s, {}, kCLocale, "a\0b"s},
        {"empty", "", {}, kCLocale, ""},
    };
    for (const Decoding& d : kCases) {
        SCOPED_TRACE(d.what);
        const std::string text = decodeText(d.bytes, d.chosen, d.charset);
        EXPECT_EQ(text, d.text);
        EXPECT_TRUE(isValidUtf8(text));
    }
}

TEST(DecodesToItself, OnlyWhereDecodingGivesTheBytesBack) {
    const std::string longAscii = std::string(100, 'a') + "\r\n1\tK0\t0.052";
    const struct {
        const char* what;
        std::string bytes;
        std::optional<TextEncoding> chosen;
        const char* charset;
        bool itself;
    } kCases[] = {
        {"ASCII in the C locale", longAscii, {}, kCLocale, true},
        {"ASCII under Latin-1", longAscii, {}, "ISO-8859-1", true},
        {"ASCII chosen", longAscii, TextEncoding::Ascii, "UTF-8", true},
        {"UTF-8 chosen", "caf\xC3\xA9", TextEncoding::Utf8, kCLocale, true},
        {"UTF-8 charset", "caf\xC3\xA9", {}, "UTF-8", true},
        {"empty", "", {}, kCLocale, true},
        {"a high byte past 32 ASCII ones", longAscii + "\xE9", {}, "ISO-8859-1", false},
        {"a high byte in the first block", "\xE9" + longAscii, {}, kCLocale, false},
        {"bad UTF-8 replaced", "caf\xE9", {}, "UTF-8", false},
        {"bad UTF-8 chosen is refused", "caf\xE9", TextEncoding::Utf8, kCLocale, false},
        {"UTF-8 mark dropped", "\xEF\xBB\xBF" + longAscii, {}, "UTF-8", false},
        {"UTF-16 chosen", longAscii, TextEncoding::Utf16LittleEndian, kCLocale, false},
        {"UTF-7 chosen", "A+ImIDkQ.", TextEncoding::Utf7, "UTF-8", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodesToItself(c.bytes, c.chosen, c.charset), c.itself);
        if (c.itself) {
            EXPECT_EQ(decodeText(c.bytes, c.chosen, c.charset), c.bytes);
        }
    }
}

TEST(DecodeText, Utf8ThatMustBeExactIsRefused) {
    const std::pair<const char*, std::string> kInvalid[] = {
        {"bad byte", "caf\xE9"},
        {"cut sequence at the end", "ab\xC3"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"overlong", "\xC0\xAF"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
    };
    for (const auto& [what, bytes] : kInvalid) {
        SCOPED_TRACE(what);
        // After a mark, and when chosen: both must be exact.
        EXPECT_THROW(decodeText(kUtf8Mark + bytes, std::nullopt, "UTF-8"), TextDecodeError);
        EXPECT_THROW(decodeText(bytes, TextEncoding::Utf8, "UTF-8"), TextDecodeError);
        // Only the user's charset replaces.
        EXPECT_NO_THROW(decodeText(bytes, std::nullopt, "UTF-8"));
    }
    try {
        decodeText(kUtf8Mark + "\xFF", std::nullopt, kCLocale);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {  // what loading a file reports
        EXPECT_NE(std::string(error.what()), "");
    }
}

// Little-endian UTF-16 code units; the big-endian form swaps each pair.
std::string utf16Le(std::u16string_view units) {
    std::string bytes;
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::string swapPairs(std::string bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::swap(bytes[i], bytes[i + 1]);
    }
    return bytes;
}

TEST(DecodeText, Utf16SurrogatesAndOddLengths) {
    struct Case {
        const char* what;
        std::string littleEndian;
        std::string text;
    };
    const Case kCases[] = {
        {"surrogate pair", utf16Le(u"a\U0001F600b"), "a😀b"},
        {"high surrogate at the end", utf16Le(u"a\xD83D"), "a\uFFFD"},
        {"high surrogate before a letter",
         utf16Le(u"\xD83D"
                 u"b"),
         "\uFFFDb"},
        {"two high surrogates then a low", utf16Le(u"\xD83D\xD83D\xDE00"), "\uFFFD😀"},
        {"low surrogate alone",
         utf16Le(u"a\xDE00"
                 u"b"),
         "a\uFFFDb"},
        {"pair in the wrong order", utf16Le(u"\xDE00\xD83D"), "\uFFFD\uFFFD"},
        {"odd trailing byte", utf16Le(u"ab") + "c", "ab\uFFFD"},
        {"one byte only", "c", "\uFFFD"},
        {"line ends stay", utf16Le(u"a\r\nb\r"), "a\r\nb\r"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const bool odd = c.littleEndian.size() % 2 != 0;
        const std::string bigEndian =
            odd ? swapPairs(c.littleEndian.substr(0, c.littleEndian.size() - 1)) +
                      c.littleEndian.back()
                : swapPairs(c.littleEndian);
        EXPECT_EQ(decodeText(kUtf16LeMark + c.littleEndian, std::nullopt, kCLocale), c.text);
        EXPECT_EQ(decodeText(kUtf16BeMark + bigEndian, std::nullopt, kCLocale), c.text);
        EXPECT_EQ(decodeText(c.littleEndian, TextEncoding::Utf16LittleEndian, kCLocale), c.text);
        EXPECT_EQ(decodeText(bigEndian, TextEncoding::Utf16BigEndian, kCLocale), c.text);
    }
}

struct Encoding {
    const char* what;
    std::string text;
    const char* charset;
    std::string bytes;
};

TEST(EncodeText, WritesTheCharsetAndQuestionMarksForWhatItLacks) {
    const Encoding kCases[] = {
        {"UTF-8 unchanged, no mark", "café €", "UTF-8", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"Latin-1", "café", "ISO-8859-1", "caf\xE9"},
        {"Latin-1 lacks the euro sign", "5 €", "ISO-8859-1", "5 ?"},
        {"CP1252 has the euro sign", "5 €", "CP1252", "5 \x80"},
        {"CP1252 high letters", "Žž\u0178", "CP1252", "\x8E\x9E\x9F"},
        {"CP1252 lacks the C1 controls Latin-1 has", "\u0081", "CP1252", "?"},
        {"C locale", "café", kCLocale, "caf?"},
        {"one mark per character, not per byte", "😀漢", kCLocale, "??"},
        {"unmapped charset writes ASCII", "Ж1", "KOI8-R", "?1"},
        {"line ends", "a\r\nb\r\n", kCLocale, "a\r\nb\r\n"},
    };
    for (const Encoding& e : kCases) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(encodeText(e.text, e.charset), e.bytes);
    }
}

TEST(EncodeText, EveryMappedByteSurvivesDecodingAndEncoding) {
    for (const char* charset : {"ISO-8859-1", "CP1252"}) {
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::string text = decodeText(byte, std::nullopt, charset);
            if (text == kReplacement) {
                continue;  // undefined in this charset
            }
            SCOPED_TRACE(std::string(charset) + " byte " + std::to_string(b));
            EXPECT_EQ(encodeText(text, charset), byte);
        }
    }
}

}  // namespace
}  // namespace quendal
