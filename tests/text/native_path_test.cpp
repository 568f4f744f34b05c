#include "text/native_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace quendal {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(std::u8string_view utf8) {
    return std::string(utf8.begin(), utf8.end());
}

// Names no single ANSI code page holds all of, one beyond the first plane.
struct Name {
    std::u8string_view utf8;
    std::wstring_view wide;
};
constexpr Name kNames[] = {
    {u8"plain.den.txt", L"plain.den.txt"},
    {u8"café.den.txt", L"caf\u00e9.den.txt"},
    {u8"Δοκιμή.den.txt", L"\u0394\u03bf\u03ba\u03b9\u03bc\u03ae.den.txt"},
    {u8"試験.den.txt", L"\u8a66\u9a13.den.txt"},
    {u8"ramp 😀.den.txt", L"ramp \U0001F600.den.txt"},
};

TEST(NativePath, NamesMakeTheRoundTripUnchanged) {
    for (const Name& name : kNames) {
        const std::string text = bytesOf(name.utf8);
        SCOPED_TRACE(text);
        const fs::path path = nativePath(text);
        EXPECT_EQ(pathText(path), text);
        // The same file as the standard library names from UTF-8: no code page in between.
        EXPECT_EQ(path, fs::path(name.utf8));
#ifdef _WIN32
        EXPECT_EQ(path.wstring(), name.wide);
#endif
    }
}

TEST(NativePath, PartsOfAPathKeepTheirCharacters) {
    for (const Name& name : kNames) {
        const std::string text = bytesOf(name.utf8);
        SCOPED_TRACE(text);
        const fs::path path = nativePath(bytesOf(u8"Ordner Ä/") + text);
        EXPECT_EQ(pathText(path.filename()), text);
        EXPECT_EQ(pathText(path.parent_path()), bytesOf(u8"Ordner Ä"));
        EXPECT_EQ(pathText(path.extension()), ".txt");
    }
}

#ifndef _WIN32
// A POSIX name is bytes: what is no UTF-8 passes through untouched.
TEST(NativePath, PosixBytesThatAreNoUtf8PassUnchanged) {
    const std::string latin1 = "caf\xe9\xff.den.txt";
    EXPECT_EQ(nativePath(latin1).native(), latin1);
    EXPECT_EQ(pathText(fs::path(latin1)), latin1);
}
#endif

}  // namespace
}  // namespace quendal
