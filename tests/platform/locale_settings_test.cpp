#include "platform/locale_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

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

TEST_F(UserLocale, TheDecimalSeparatorComesFromTheLocale) {
    if (!use("de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    EXPECT_EQ(LocaleSettings::fromUserLocale().decimalSeparator, ",");
}

}  // namespace
}  // namespace quendal
