// The reasons a FileError gives: the system's own words, in UTF-8 whatever the user's language.
#include "text/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "text/unicode.h"

namespace quendal {
namespace {

TEST(FileError, ReadsPathThenTheSystemsReason) {
    const FileError error("out/x", errnoCode(EACCES));
    EXPECT_EQ(std::string(error.what()), "out/x: " + errnoCode(EACCES).message());
    EXPECT_EQ(error.code(), errnoCode(EACCES));
}

#ifdef _WIN32
// Run under Wine in a Russian locale too, where the messages are Cyrillic and the ANSI code page
// is 1251: the narrow messages would then not be UTF-8.
TEST(WindowsSystemReason, IsUtf8WithoutTheSentencesLineEnd) {
    const bool expectNonAscii = std::getenv("QUENDAL_EXPECT_TRANSLATED_REASONS") != nullptr;
    for (const int code : {2 /* file not found */, 5 /* access denied */, 32 /* in use */}) {
        SCOPED_TRACE(code);
        const std::string reason = systemReason(std::error_code(code, std::system_category()));
        ASSERT_FALSE(reason.empty());
        EXPECT_TRUE(isValidUtf8(reason)) << reason;
        EXPECT_NE(reason.back(), '\n');
        EXPECT_NE(reason.back(), '.');
        if (expectNonAscii) {
            EXPECT_FALSE(isAscii(reason)) << reason;
        }
    }
}
#endif

}  // namespace
}  // namespace quendal
