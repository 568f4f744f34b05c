#include "text/unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quendal {
namespace {

struct Sequence {
    const char* what;
    std::string_view bytes;
    char32_t codePoint;  // what it decodes to when well formed
};

// Shortest and longest forms of every length, the highest code point, and the text of a
// density file (which is ASCII but for names).
const Sequence kWellFormed[] = {
    {"NUL", std::string_view("\0", 1), 0x0000},
    {"highest ASCII", "\x7F", 0x007F},
    {"lowest two-byte", "\xC2\x80", 0x0080},
    {"e acute", "\xC3\xA9", 0x00E9},
    {"highest two-byte", "\xDF\xBF", 0x07FF},
    {"lowest three-byte", "\xE0\xA0\x80", 0x0800},
    {"last before surrogates", "\xED\x9F\xBF", 0xD7FF},
    {"first after surrogates", "\xEE\x80\x80", 0xE000},
    {"euro sign", "\xE2\x82\xAC", 0x20AC},
    {"highest three-byte", "\xEF\xBF\xBF", 0xFFFF},
    {"lowest four-byte", "\xF0\x90\x80\x80", 0x10000},
    {"emoji", "\xF0\x9F\x98\x80", 0x1F600},
    {"highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF},
};

TEST(UnicodeWellFormed, DecodesEveryLengthAndMovesPastIt) {
    for (const Sequence& s : kWellFormed) {
        SCOPED_TRACE(s.what);
        std::size_t length = 0;
        EXPECT_TRUE(wellFormedAt(s.bytes, 0, length));
        EXPECT_EQ(length, s.bytes.size());
        std::size_t pos = 0;
        EXPECT_EQ(nextCodePoint(s.bytes, pos), s.codePoint);
        EXPECT_EQ(pos, s.bytes.size());
        EXPECT_TRUE(isValidUtf8(s.bytes));
    }
}

TEST(UnicodeWellFormed, FindsASequenceInsideText) {
    const std::string_view text =
        "a\xE2\x82\xAC"
        "b";
    std::size_t length = 0;
    ASSERT_TRUE(wellFormedAt(text, 1, length));
    EXPECT_EQ(length, 3u);
    std::size_t pos = 1;
    EXPECT_EQ(nextCodePoint(text, pos), U'€');
    EXPECT_EQ(nextCodePoint(text, pos), U'b');
    EXPECT_EQ(pos, text.size());
}

// Each of these must be refused: accepting one lets invalid text through the exact UTF-8 read.
const std::pair<const char*, std::string_view> kMalformed[] = {
    {"lone continuation byte", "\x80"},
    {"overlong two-byte slash", "\xC0\xAF"},
    {"overlong two-byte C1", "\xC1\xBF"},
    {"overlong three-byte", "\xE0\x9F\xBF"},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF"},
    {"high surrogate", "\xED\xA0\x80"},
    {"low surrogate", "\xED\xBF\xBF"},
    {"above U+10FFFF", "\xF4\x90\x80\x80"},
    {"lead byte F5", "\xF5\x80\x80\x80"},
    {"lead byte FF", "\xFF"},
    {"two-byte cut at the end", "\xC3"},
    {"three-byte cut at the end", "\xE2\x82"},
    {"four-byte cut at the end", "\xF0\x9F\x98"},
    {"ASCII in place of a continuation",
     "\xC3"
     "A"},
    {"ASCII as the third byte",
     "\xE2\x82"
     "A"},
    {"ASCII as the fourth byte",
     "\xF0\x9F\x98"
     "A"},
};

TEST(UnicodeMalformed, IsRefusedAndSkippedOneByteAtATime) {
    for (const auto& [what, bytes] : kMalformed) {
        SCOPED_TRACE(what);
        std::size_t length = 0;
        EXPECT_FALSE(wellFormedAt(bytes, 0, length));
        EXPECT_FALSE(isValidUtf8(bytes));
        EXPECT_FALSE(isValidUtf8("ok " + std::string(bytes) + " ok"));
        std::size_t pos = 0;
        EXPECT_EQ(nextCodePoint(bytes, pos), kReplacementCharacter);
        EXPECT_EQ(pos, 1u);
    }
}

TEST(UnicodeMalformed, ScanningJunkAlwaysEndsAndKeepsTheValidRest) {
    // Cut sequences right before good characters: the good ones must survive.
    const std::string_view text =
        "\xE2\x82"
        "A\xF0\x9F"
        "\xC3\xA9\xFF";
    std::u32string decoded;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t before = pos;
        decoded.push_back(nextCodePoint(text, pos));
        ASSERT_GT(pos, before);
    }
    EXPECT_EQ(decoded, U"\uFFFD\uFFFDA\uFFFD\uFFFD\u00E9\uFFFD");
}

TEST(UnicodeAppend, WritesWhatDecodesBack) {
    for (const Sequence& s : kWellFormed) {
        SCOPED_TRACE(s.what);
        std::string out = "x";
        appendUtf8(out, s.codePoint);
        EXPECT_EQ(out, "x" + std::string(s.bytes));
    }
}

TEST(UnicodeAppend, ReplacesWhatUtf8CannotCarry) {
    for (const char32_t c : {char32_t{0xD800}, char32_t{0xDBFF}, char32_t{0xDC00}, char32_t{0xDFFF},
                             char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        std::string out;
        appendUtf8(out, c);
        EXPECT_EQ(out, "\xEF\xBF\xBD");
    }
}

}  // namespace
}  // namespace quendal
