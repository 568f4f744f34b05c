#include "text/charset_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "text/unicode.h"

namespace quendal {
namespace {

TEST(CharsetNames, Utf8AndWindows1252AreKnownByAnyOfTheirNames) {
    const struct {
        const char* name;
        bool utf8;
        bool windows1252;
    } kNames[] = {
        {"UTF-8", true, false},
        {"utf8", true, false},
        {"utf-8", true, false},
        {"CP65001", true, false},
        {"CP1252", false, true},
        {"windows-1252", false, true},
        {"ANSI_X3.4-1968", false, false},
        {"", false, false},
        // Near names of other sets must not be taken for these.
        {"UTF-16", false, false},
        {"UTF-8X", false, false},
        {"CP125", false, false},
        {"CP12520", false, false},
    };
    for (const auto& n : kNames) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(isUtf8Charset(n.name), n.utf8);
        EXPECT_EQ(isWindows1252Charset(n.name), n.windows1252);
    }
}

TEST(CodePageOfCharset, ReadsBackTheNamesOfCodePages) {
    const std::pair<const char*, unsigned> kNames[] = {
        {"UTF-8", 65001},      {"CP1252", 1252},      {"windows-1252", 1252},
        {"CP932", 932},        {"cp1251", 1251},      {"ISO-8859-1", 28591},
        {"ISO-8859-2", 28592}, {"iso8859-15", 28605}, {"ANSI_X3.4-1968", 20127},
        {"", 20127},           {"CP", 20127},         {"CPX", 20127},
        {"KOI8-R", 20127},
    };
    for (const auto& [name, codePage] : kNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(codePageOfCharset(name), codePage);
    }
}

// Every byte of Windows-1252 maps, the five undefined ones to the C1 controls of their value.
TEST(Windows1252ToUtf8, EveryByteMapsAsOnWindows) {
    const std::pair<unsigned char, const char*> kBytes[] = {
        {0x41, "A"},      {0x80, "€"},      {0x81, "\u0081"}, {0x8A, "Š"},      {0x8D, "\u008D"},
        {0x8F, "\u008F"}, {0x90, "\u0090"}, {0x93, "“"},      {0x9D, "\u009D"}, {0x9F, "Ÿ"},
        {0xA0, "\u00A0"}, {0xE1, "á"},      {0xFF, "ÿ"},
    };
    for (const auto& [byte, text] : kBytes) {
        SCOPED_TRACE(static_cast<int>(byte));
        EXPECT_EQ(windows1252ToUtf8(std::string(1, static_cast<char>(byte))), text);
    }
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::string text = windows1252ToUtf8(all);
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); ++characters) {
        EXPECT_NE(nextCodePoint(text, pos), kReplacementCharacter);
    }
    EXPECT_EQ(characters, all.size());
    EXPECT_EQ(utf8ToCharset(text, "CP1252"), all);
}

TEST(Utf7ToUtf8, DecodesDirectAndShiftedRuns) {
    const std::pair<std::string, std::string> kCases[] = {
        {"D_RED 0.06", "D_RED 0.06"},
        {"A+ImIDkQ.", "A≢Α."},
        {"1 +- 1", "1 + 1"},
        {"+ZeVnLIqe-", "日本語"},
        {"+2D3eAA-", "😀"},
        {"+AGEAYgBj", "abc"},
        {"", ""},
    };
    for (const auto& [bytes, text] : kCases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(utf7ToUtf8(bytes), text);
    }
}

TEST(Utf7ToUtf8, WhatIsNotUtf7IsReplacedNeverRejected) {
    for (const std::string bytes : {"caf\xE9 ok", "+2D0-x ok", "+\xFF ok", "+!x ok"}) {
        SCOPED_TRACE(bytes);
        const std::string text = utf7ToUtf8(bytes);
        EXPECT_TRUE(isValidUtf8(text));
        EXPECT_TRUE(text.ends_with(" ok")) << text;
    }
}

TEST(ReadsAsciiAsItself, WhereEveryAsciiByteIsItself) {
    for (const char* charset :
         {"UTF-8", "ANSI_X3.4-1968", "ASCII", "CP1252", "ISO-8859-2", "CP932", "NO-SUCH-SET"}) {
        SCOPED_TRACE(charset);
        EXPECT_TRUE(readsAsciiAsItself(charset));
    }
#ifndef _WIN32
    // glibc's Shift-JIS, unlike Windows' code page 932, reads 0x5C as the yen sign.
    EXPECT_FALSE(readsAsciiAsItself("SHIFT_JIS"));
    EXPECT_EQ(charsetToUtf8("\\", "SHIFT_JIS"), "¥");
#endif
}

}  // namespace
}  // namespace quendal
