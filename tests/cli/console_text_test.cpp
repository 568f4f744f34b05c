/*
 * Checks that a cut through UTF-8 text leaves no character split, and that text sent to an
 * ordinary file arrives byte for byte.
 */
#include "cli/console_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace quendal::cli {
namespace {

// In "a\xE8\xA9" the byte E8 announces three bytes but two are there, so 1 is expected. "caf\xE9"
// gives 3 for the same reason: a final E9 looks like the start of a three-byte sequence.
TEST(WholeCharacterBytes, LeavesOffOnlyASequenceTheEndCutsShort) {
    const struct {
        const char* what;
        std::string text;
        std::size_t whole;
    } cases[] = {
        {"empty", "", 0},
        {"ASCII", "abc", 3},
        {"two bytes whole", "ab\xCE\x94", 4},
        {"two bytes cut", "ab\xCE", 2},
        {"three bytes whole", "a\xE8\xA9\xA6", 4},
        {"three bytes cut after two", "a\xE8\xA9", 1},
        {"four bytes whole", "a\xF0\x9F\x98\x80", 5},
        {"four bytes cut after three", "a\xF0\x9F\x98", 1},
        // Bytes that are no UTF-8 (a POSIX name) go as they are.
        {"stray continuation bytes", "a\x80\x80\x80\x80", 5},
        {"Latin-1 letter last", "caf\xE9", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeCharacterBytes(c.text), c.whole) << c.what;
    }
}

TEST(WriteConsoleText, AFileGetsTheBytesUnchanged) {
    const test::TempDir dir;
    const std::string path = dir.file("out");
    // Binary mode keeps the Windows C runtime from turning "\n" into CR LF.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string text = "\xCE\x94\xCE\xBF\xCE\xBA\xCE\xB9\xCE\xBC\xCE\xAE \xE8\xA9\xA6\n";
    EXPECT_TRUE(writeConsoleText(file, text));
    std::fclose(file);
    EXPECT_EQ(test::readBytes(path), text);
}

}  // namespace
}  // namespace quendal::cli
