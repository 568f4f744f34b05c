#include "text/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace quendal {
namespace {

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
