#include "app/platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

using test::FakePlatform;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

LocaleSettings localeOf(const char* charset, const char* separator) {
    LocaleSettings locale;
    locale.charset = charset;
    locale.decimalSeparator = separator;
    return locale;
}

TEST(PlatformServices, NumbersUseTheRegionalSeparator) {
    EXPECT_EQ(FakePlatform(localeOf("UTF-8", ",")).formatReal("0.000", 0.0625), "0,063");
    EXPECT_EQ(FakePlatform(localeOf("UTF-8", ".")).formatReal("0.000000", 1.0), "1.000000");
}

TEST(PlatformServices, SavedTextLoadsBackInTheSameLocale) {
    const TextList lines = {"cyan 17", "0,003906 0,050 255", "Ж"};
    TempDir dir;
    FakePlatform utf8(localeOf("UTF-8", ","));
    utf8.saveText(dir.file("curves"), lines);
    EXPECT_EQ(readBytes(dir.file("curves")).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(utf8.loadText(dir.file("curves"), std::nullopt), lines);

    FakePlatform latin1(localeOf("ISO-8859-1", ","));
    latin1.saveText(dir.file("curves"), {"café"});
    EXPECT_EQ(readBytes(dir.file("curves")), "caf\xE9\r\n");
    EXPECT_EQ(latin1.loadText(dir.file("curves"), std::nullopt), TextList{"café"});
}

TEST(PlatformServices, TheChosenEncodingReachesTheLoader) {
    TempDir dir;
    writeBytes(dir.file("in"), std::string("a\0\n\0", 4));
    FakePlatform platform;
    EXPECT_EQ(platform.loadText(dir.file("in"), TextEncoding::Utf16LittleEndian), TextList{"a"});
    EXPECT_NE(platform.loadText(dir.file("in"), std::nullopt), TextList{"a"});
}

TEST(PlatformServices, FileFailuresAreRuntimeErrors) {
    TempDir dir;
    FakePlatform platform;
    EXPECT_THROW(platform.saveText(dir.file("missing/curves"), {"x"}), std::runtime_error);
    EXPECT_THROW(platform.loadText(dir.file("missing"), std::nullopt), std::runtime_error);
    EXPECT_FALSE(platform.fileExists(dir.path().string()));
    writeBytes(dir.file("in"), "");
    EXPECT_TRUE(platform.fileExists(dir.file("in")));
}

}  // namespace
}  // namespace quendal
