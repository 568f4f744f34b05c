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
        {"Latin-1 maps every byte", "\xE9\x80\xFF", {}, "ISO-8859-1", "é\u0080ÿ"},
        {"CP1252 maps its own high bytes", "\x80\x8E\x9F\xA0\xE9", {}, "CP1252", "€Ž\u0178\u00A0é"},
        {"CP1252 reads its undefined bytes as C1 controls, as Windows does",
         "\x81\x8D\x8F\x90\x9D",
         {},
         "CP1252",
         "\u0081\u008D\u008F\u0090\u009D"},
        {"ISO-8859-2", "\xAF\xF3\xB3ty", {}, "ISO-8859-2", "Żółty"},
        {"CP1251", "\xD6\xE8\xE0\xED", {}, "CP1251", "Циан"},
        {"CP932, double bytes", "\x83\x56\x83\x41\x83\x93 50", {}, "CP932", "シアン 50"},
        {"CP932 replaces a cut double byte", "50 \x83", {}, "CP932", "50 \uFFFD"},
        {"CP932 replaces a lead byte without its trail", "\x83 50", {}, "CP932", "\uFFFD 50"},
        {"C locale replaces high bytes", "caf\xE9", {}, kCLocale, "caf\uFFFD"},
        {"a set the system does not know reads as ASCII",
         "caf\xE9",
         {},
         "NO-SUCH-SET",
         "caf\uFFFD"},
        {"NUL bytes are kept", "a\0b"s, {}, kCLocale, "a\0b"s},
        {"empty", "", {}, kCLocale, ""},
    };
    for (const Decoding& d : kCases) {
        SCOPED_TRACE(d.what);
        const std::string text = decodeText(d.bytes, d.chosen, d.charset).value();
        EXPECT_EQ(text, d.text);
        EXPECT_TRUE(isValidUtf8(text));
    }
}

// Measurement software on Windows writes Windows-1252; a UTF-8 locale then reads it whole.
TEST(DecodeText, TextThatIsNotUtf8UnderAUtf8LocaleIsWindows1252) {
    const Decoding kCases[] = {
        {"an accented sample name",
         "1\tCy\xE1"
         "0\t0.07\r\n",
         {},
         "UTF-8",
         "1\tCyá0\t0.07\r\n"},
        {"the same name in UTF-8 stays",
         "1\tCy\xC3\xA1"
         "0\r\n",
         {},
         "utf8",
         "1\tCyá0\r\n"},
        {"the whole file, not byte by byte", "\xC3\xA1 \xE1", {}, "UTF-8", "Ã¡ á"},
        {"undefined bytes are C1 controls",
         "\x81\x8D\x8F\x90\x9D\xFF",
         {},
         "UTF-8",
         "\u0081\u008D\u008F\u0090\u009D\u00FF"},
        {"a cut UTF-8 sequence at the end", "ok \xC3", {}, "UTF-8", "ok Ã"},
        {"an encoded surrogate", "\xED\xA0\x80", {}, "UTF-8", "í\u00A0€"},
        {"CP1252 quotes and dashes",
         "\x93"
         "Cyan\x94 \x96 \x80",
         {},
         "UTF-8",
         "“Cyan” – €"},
    };
    for (const Decoding& d : kCases) {
        SCOPED_TRACE(d.what);
        EXPECT_EQ(decodeText(d.bytes, d.chosen, d.charset), d.text);
    }
}

// Notepad saves UTF-8 without a mark; under an ANSI code page such a file is still UTF-8, while
// text that is not valid UTF-8, plain ASCII, a mark and a chosen encoding keep their reading.
TEST(DecodeText, Utf8WithMultiByteSequencesUnderAnAnsiSetIsUtf8) {
    const Decoding kCases[] = {
        {"a sample name under CP1252",
         "1\tCy\xC3\xA1"
         "n0\t0.07\r\n",
         {},
         "CP1252",
         "1\tCyán0\t0.07\r\n"},
        {"Latin-1", "caf\xC3\xA9", {}, "ISO-8859-1", "café"},
        {"CP1251", "\xD0\xA6\xD0\xB8\xD0\xB0\xD0\xBD", {}, "CP1251", "Циан"},
        {"CP932", "\xE3\x82\xB7\xE3\x82\xA2\xE3\x83\xB3 50", {}, "CP932", "シアン 50"},
        {"the C locale", "\xE2\x82\xAC", {}, kCLocale, "€"},
        {"a four-byte sequence", "\xF0\x9F\x98\x80", {}, "CP1252", "😀"},
        {"one bad sequence makes the whole file CP1252", "\xC3\xA1 \xE1", {}, "CP1252", "Ã¡ á"},
        {"a cut sequence at the end", "\xC3\xA1\xC3", {}, "CP1252", "Ã¡Ã"},
        {"an encoded surrogate is not UTF-8", "\xED\xA0\x80", {}, "CP1252", "í\u00A0€"},
        {"overlong is not UTF-8", "\xC0\xAF", {}, "ISO-8859-1", "À¯"},
        {"a chosen ASCII still decides", "caf\xC3\xA9", TextEncoding::Ascii, "CP1252",
         "caf\uFFFD\uFFFD"},
        {"a chosen UTF-16 still decides", "\xC3\xA9"s, TextEncoding::Utf16LittleEndian, "CP1252",
         "\uA9C3"},
        {"a UTF-16 mark still decides", kUtf16LeMark + "\xC3\xA9", {}, "CP1252", "\uA9C3"},
    };
    for (const Decoding& d : kCases) {
        SCOPED_TRACE(d.what);
        EXPECT_EQ(decodeText(d.bytes, d.chosen, d.charset), d.text);
    }
#ifndef _WIN32
    // Plain ASCII keeps the set's reading: glibc's Shift-JIS reads 0x5C as the yen sign.
    EXPECT_EQ(decodeText("\\ 50", std::nullopt, "SHIFT_JIS"), "\u00A5 50");
#endif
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
        {"bad UTF-8 read as Windows-1252", "caf\xE9", {}, "UTF-8", false},
        {"ASCII under CP932", longAscii, {}, "CP932", true},
        {"UTF-8 under CP1252", longAscii + "\xC3\xA9", {}, "CP1252", true},
        {"UTF-8 under CP932", "\xE3\x82\xB7 50", {}, "CP932", true},
        {"UTF-8 under CP1252 but ASCII chosen", "\xC3\xA9", TextEncoding::Ascii, "CP1252", false},
        {"bad UTF-8 under CP1252", "\xC3\xA9\xE9", {}, "CP1252", false},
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
        for (const Result<std::string>& exact :
             {decodeText(kUtf8Mark + bytes, std::nullopt, "UTF-8"),
              decodeText(bytes, TextEncoding::Utf8, "UTF-8")}) {
            ASSERT_FALSE(exact);
            EXPECT_EQ(exact.problem().first().style, BoxStyle::Unexpected);
            EXPECT_EQ(exact.problem().reason(), "The file is not valid UTF-8 text");
        }
        // Only the user's charset replaces.
        EXPECT_TRUE(decodeText(bytes, std::nullopt, "UTF-8"));
    }
    EXPECT_FALSE(decodeText(kUtf8Mark + "\xFF", std::nullopt, kCLocale));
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
        {"CP1252 writes the C1 controls it reads for its undefined bytes", "\u0081\u009D", "CP1252",
         "\x81\x9D"},
        {"CP1252 lacks the other C1 controls", "\u0080\u009F", "CP1252", "??"},
        {"ISO-8859-2", "Żółty ä", "ISO-8859-2", "\xAF\xF3\xB3ty \xE4"},
        {"CP932 double bytes", "シアン 50", "CP932", "\x83\x56\x83\x41\x83\x93 50"},
        {"CP932 lacks the euro sign", "5 €", "CP932", "5 ?"},
        {"C locale", "café", kCLocale, "caf?"},
        {"one mark per character, not per byte", "😀漢", kCLocale, "??"},
        {"a set the system does not know writes ASCII", "Ж1", "NO-SUCH-SET", "?1"},
        {"no look-alikes for what a set lacks", "Āč", "CP1252", "??"},
        {"line ends", "a\r\nb\r\n", kCLocale, "a\r\nb\r\n"},
    };
    for (const Encoding& e : kCases) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(encodeText(e.text, e.charset), e.bytes);
    }
}

TEST(EncodeText, EveryMappedByteSurvivesDecodingAndEncoding) {
    for (const char* charset : {"ISO-8859-1", "CP1252", "CP1251", "ISO-8859-2"}) {
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::string text = decodeText(byte, std::nullopt, charset).value();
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
