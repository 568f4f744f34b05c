// The reasons a file's problem gives: the system's own words, in UTF-8 whatever the user's
// language.
#include "text/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "text/unicode.h"

namespace quendal {
namespace {

TEST(FileProblem, ReadsPathThenTheSystemsReasonAndLeavesTheTitleToItsCaller) {
    const Problem problem = fileProblem("out/x", errnoCode(EACCES));
    EXPECT_EQ(problem.reason(), "out/x: " + errnoCode(EACCES).message());
    EXPECT_TRUE(problem.first().namesItsFile);
    EXPECT_TRUE(problem.first().message.empty());
    EXPECT_EQ(problem.titled("Saving failed.").first().message, "Saving failed.");
    EXPECT_EQ(fileProblem("-", "not a regular file").reason(), "-: not a regular file");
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
