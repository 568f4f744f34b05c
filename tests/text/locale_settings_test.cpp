#include "text/locale_settings.h"

#include <gtest/gtest.h>

#include "text/text_file.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quendal {
namespace {

TEST(LocaleSettings, Utf8IsRecognisedByAnyOfItsNames) {
    const std::pair<const char*, bool> kCharsets[] = {
        {"UTF-8", true},       {"utf8", true},    {"CP65001", true}, {"ANSI_X3.4-1968", false},
        {"ISO-8859-1", false}, {"CP1252", false}, {"UTF-16", false}, {"", false},
    };
    for (const auto& [charset, isUtf8] : kCharsets) {
        SCOPED_TRACE(charset);
        LocaleSettings locale;
        locale.charset = charset;
        EXPECT_EQ(locale.charsetIsUtf8(), isUtf8);
    }
}

TEST(CharsetOfCodePage, KnownCodePagesGetTheNamesTheTextServicesKnow) {
    const std::pair<unsigned, const char*> kCodePages[] = {
        {65001, "UTF-8"}, {1252, "CP1252"}, {28591, "ISO-8859-1"}, {1251, "CP1251"}, {932, "CP932"},
    };
    for (const auto& [codePage, charset] : kCodePages) {
        SCOPED_TRACE(codePage);
        EXPECT_EQ(charsetOfCodePage(codePage), charset);
    }
    LocaleSettings locale;
    locale.charset = charsetOfCodePage(65001);
    EXPECT_TRUE(locale.charsetIsUtf8());
}

#ifdef _WIN32

// Windows takes both settings from the system, not from the C library. Wine derives them from
// the locale it was started under, so ctest runs this once per locale and says what to expect
// (tests/text/CMakeLists.txt); without those expectations there is nothing to compare.
TEST(WindowsUserLocale, CodePageAndSeparatorComeFromTheRegionalSettings) {
    const char* charset = std::getenv("QUENDAL_EXPECTED_CHARSET");
    const char* separator = std::getenv("QUENDAL_EXPECTED_DECIMAL_SEPARATOR");
    if (charset == nullptr || separator == nullptr) {
        GTEST_SKIP() << "run by ctest under a chosen locale";
    }
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    EXPECT_EQ(locale.charset, charset);
    EXPECT_EQ(locale.decimalSeparator, separator);
}

// Notepad saves UTF-8 without a mark: under every ANSI code page such a file reads as UTF-8,
// while a chosen encoding, a mark and plain ASCII keep their reading. Run by ctest once per
// locale, as above.
TEST(WindowsAnsiCodePage, Utf8WithoutAMarkReadsAsUtf8) {
    if (std::getenv("QUENDAL_EXPECTED_CHARSET") == nullptr) {
        GTEST_SKIP() << "run by ctest under a chosen locale";
    }
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    ASSERT_FALSE(locale.charsetIsUtf8()) << locale.charset;
    using namespace std::string_literals;
    using Lines = std::vector<std::string>;
    const struct {
        const char* what;
        std::string bytes;
        std::optional<TextEncoding> chosen;
        Lines lines;
    } kCases[] = {
        {"names in three scripts",
         "1\tCy\xC3\xA1n0\r\n2\t\xD0\xA6\xD0\xB8\xD0\xB0\xD0\xBD\r\n"
         "3\t\xE3\x82\xB7\xE3\x82\xA2\xE3\x83\xB3\r\n",
         {},
         {"1\tCyán0", "2\tЦиан", "3\tシアン"}},
        {"a chosen ASCII still decides", "Cy\xC3\xA1n", TextEncoding::Ascii, {"Cy\uFFFD\uFFFDn"}},
        {"a chosen UTF-16 still decides", "C\0y\0"s, TextEncoding::Utf16LittleEndian, {"Cy"}},
        {"a UTF-16 mark still decides", "\xFF\xFE\xE1\0"s, {}, {"á"}},
        {"plain ASCII", "1\tC0\r\n", {}, {"1\tC0"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const TextList lines = decodeTextLines(c.bytes, c.chosen, locale.charset).value();
        EXPECT_EQ(Lines(lines.begin(), lines.end()), c.lines);
    }
}

#else

// Reads the settings of the locale named by LC_ALL, and puts the C locale back afterwards.
class UserLocale : public ::testing::Test {
  protected:
    void TearDown() override {
        unsetenv("LC_ALL");
        std::setlocale(LC_ALL, "C");
    }

    static bool use(const char* name) {
        setenv("LC_ALL", name, 1);
        return std::setlocale(LC_ALL, name) != nullptr;
    }
};

TEST_F(UserLocale, TheCLocaleIsAsciiWithAFullStop) {
    ASSERT_TRUE(use("C"));
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    EXPECT_FALSE(locale.charsetIsUtf8());
    EXPECT_EQ(locale.charset, "ANSI_X3.4-1968");
    EXPECT_EQ(locale.decimalSeparator, ".");
}

TEST_F(UserLocale, AUtf8LocaleNamesItsCharset) {
    if (!use("C.UTF-8")) {
        GTEST_SKIP() << "C.UTF-8 is not installed";
    }
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    EXPECT_TRUE(locale.charsetIsUtf8());
    EXPECT_EQ(locale.decimalSeparator, ".");
}

// A set other than UTF-8 and the Windows code pages, as a Polish system of old would have it.
TEST_F(UserLocale, FilesAreReadAndWrittenInTheLocalesOwnCharset) {
    if (!use("pl_PL.ISO-8859-2")) {
        GTEST_SKIP() << "pl_PL.ISO-8859-2 is not installed (scripts/setup.sh generates it)";
    }
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    EXPECT_EQ(locale.charset, "ISO-8859-2");
    EXPECT_EQ(locale.decimalSeparator, ",");
    // "Żółty" (yellow): ISO-8859-2 bytes that are other letters in Latin-1 and not UTF-8.
    EXPECT_EQ(decodeTextLines("52\t\xAF\xF3\xB3ty0\t0,07\r\n", std::nullopt, locale.charset),
              (TextList{"52\tŻółty0\t0,07"}));
    EXPECT_EQ(textFileBytes({"Żółty €"}, locale), "\xAF\xF3\xB3ty ?\r\n");
}

TEST_F(UserLocale, TheDecimalSeparatorComesFromTheLocale) {
    if (!use("de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    EXPECT_EQ(LocaleSettings::fromUserLocale().decimalSeparator, ",");
}

// Only what a conversion reads is taken from the user: the character set and the language of
// the system's messages; numbers stay the C library's, whatever the user's separator.
TEST_F(UserLocale, TheCLibraryTakesTheCharsetAndMessagesAndKeepsItsNumbers) {
    if (!use("de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    std::setlocale(LC_ALL, "C");  // as a program starts
    const LocaleSettings locale = LocaleSettings::fromUserLocale();
    EXPECT_EQ(locale.decimalSeparator, ",");
    EXPECT_TRUE(locale.charsetIsUtf8());
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "de_DE.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "de_DE.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), "C");  // no conversion reads it
}

#endif

}  // namespace
}  // namespace quendal
