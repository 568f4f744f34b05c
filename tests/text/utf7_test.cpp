#include "text/utf7.h"

#include <gtest/gtest.h>

#include <string>

#include "text/unicode.h"

namespace quendal {
namespace {

struct Utf7Case {
    const char* what;
    std::string bytes;
    std::string text;
};

TEST(Utf7ToUtf8, DecodesDirectAndShiftedRuns) {
    const Utf7Case kCases[] = {
        {"plain ASCII", "D_RED 0.06", "D_RED 0.06"},
        {"explicit end absorbed, the next minus kept", "Hi Mom -+Jjo--!", "Hi Mom -☺-!"},
        {"plus sign", "+-", "+"},
        {"plus sign inside text", "1 +- 1", "1 + 1"},
        {"run ended by a character outside base64", "A+ImIDkQ.", "A≢Α."},
        {"run with leftover zero bits", "Item 3 is +AKM-1.", "Item 3 is £1."},
        {"three ideographs", "+ZeVnLIqe-", "日本語"},
        {"surrogate pair across a run", "+2D3eAA-", "😀"},
        {"run ended by the end of the text", "+AGEAYgBj", "abc"},
        {"empty", "", ""},
    };
    for (const Utf7Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf7ToUtf8(c.bytes), c.text);
    }
}

TEST(Utf7ToUtf8, WhatCannotBeUtf7BecomesReplacementCharacters) {
    const Utf7Case kCases[] = {
        {"byte above ASCII", "caf\xE9", "caf\uFFFD"},
        {"high surrogate alone in a run", "+2D0-x", "\uFFFDx"},
        {"low surrogate alone in a run", "+3gA-", "\uFFFD"},
    };
    for (const Utf7Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string text = utf7ToUtf8(c.bytes);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(isValidUtf8(text));
    }
}

TEST(Utf16ToUtf8, PairsSurrogatesAndReplacesUnpairedOnes) {
    const std::pair<std::u16string, std::string> kCases[] = {
        {u"", ""},
        {u"a\u00E9\u20AC", "aé€"},
        {u"\U0010FFFF", "\U0010FFFF"},
        {u"\xD800", "\uFFFD"},
        {u"\xDC00", "\uFFFD"},
        {u"\xD800"
         u"a",
         "\uFFFDa"},
        {u"\xDC00\xD800", "\uFFFD\uFFFD"},
        {u"\xD800\xD800\xDC00", "\uFFFD\U00010000"},
    };
    for (const auto& [units, text] : kCases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf16ToUtf8(units), text);
    }
}

}  // namespace
}  // namespace quendal
