#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <locale.h>
#include <string>

#include "cli/converter_process.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

#ifndef _WIN32  // Windows takes its code page from the system, never from LC_ALL

const std::string kExamples = QUENDAL_EXAMPLES_DIR;
const std::string kFixtures = QUENDAL_FIXTURES_DIR;

// Asked without touching the process's own locale, which the tests' expectations are worded in.
bool localeInstalled(const char* name) {
    const locale_t probe = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0)) {
        return false;
    }
    freelocale(probe);
    return true;
}

class ConverterCharsets : public ::testing::Test {
  protected:
    TempDir work;
    const std::string ramps = readBytes(kExamples + "/ramps-17.den.txt");
};

// Windows measurement software writes accented sample names in Windows-1252; under a UTF-8
// locale such a file must convert as its plain twin does, not split "Cyá0" at the "á".
TEST_F(ConverterCharsets, Windows1252NamesUnderAUtf8Locale) {
    std::string input = replaced(ramps, "\tC0\t",
                                 "\tCy\xE1"
                                 "0\t");
    input = replaced(input, "\tC100\t", "\tCy\xE1n100\t");
    input = replaced(input, "\tY0\t",
                     "\tJaun\xE9"
                     "0\t");
    writeBytes(work.path() / "legacy.den.txt", input);
    const ConverterRun run = runConverter({"-o", "-", "legacy.den.txt"}, work.path(), "C.UTF-8");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.standardOutput,
              "\xEF\xBB\xBF" + readBytes(kFixtures + "/expected/ramps-17_calibrationCurves"));
}

// A Polish lab's file: ISO-8859-2 names, read under its own locale (whose decimal comma the
// readings, always written with a full stop, do not use).
TEST_F(ConverterCharsets, Iso8859_2NamesUnderTheirOwnLocale) {
    constexpr const char* kLocale = "pl_PL.ISO-8859-2";
    if (!localeInstalled(kLocale)) {
        GTEST_SKIP() << kLocale << " is not installed (scripts/setup.sh generates it)";
    }
    const std::string plain = ramps;
    // "Żółty0" (yellow) and "Błękit50" (cyan)
    std::string named = replaced(plain, "\tY0\t", "\t\xAF\xF3\xB3ty0\t");
    named = replaced(named, "\tC50\t", "\tB\xB3\xEAkit50\t");
    writeBytes(work.path() / "plain.den.txt", plain);
    writeBytes(work.path() / "named.den.txt", named);
    const ConverterRun twin = runConverter({"-o", "-", "plain.den.txt"}, work.path(), kLocale);
    const ConverterRun run = runConverter({"-o", "-", "named.den.txt"}, work.path(), kLocale);
    ASSERT_EQ(twin.exitStatus, 0) << twin.standardError;
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    EXPECT_NE(run.standardOutput, "");
    EXPECT_EQ(run.standardOutput, twin.standardOutput);
}

#endif

// Notepad saves UTF-8 without a mark: under an ANSI code page that is not UTF-8 (Wine's 1252
// here, Latin-2 on POSIX) "Cyán0" must stay one name, and the file convert as its plain twin.
TEST(ConverterUtf8UnderAnAnsiCodePage, ConvertsAsItsPlainTwin) {
#ifdef _WIN32
    ASSERT_NE(GetACP(), static_cast<UINT>(CP_UTF8)) << "the run needs an ANSI code page";
    const std::string locale = "C";  // the system's, whatever is named
#else
    const std::string locale = "pl_PL.ISO-8859-2";
    if (!localeInstalled(locale.c_str())) {
        GTEST_SKIP() << locale << " is not installed (scripts/setup.sh generates it)";
    }
#endif
    TempDir work;
    const std::string plain = readBytes(std::string(QUENDAL_EXAMPLES_DIR) + "/ramps-17.den.txt");
    std::string named = replaced(plain, "\tC0\t", "\tCy\xC3\xA1n0\t");
    named = replaced(named, "\tC100\t", "\tCy\xC3\xA1n100\t");
    named =
        replaced(named, "\tK50\t", "\t\xD0\xA7\xD1\x91\xD1\x80\xD0\xBD\xD1\x8B\xD0\xB9\x35\x30\t");
    writeBytes(work.path() / "plain.den.txt", plain);
    writeBytes(work.path() / "notepad.den.txt", named);
    const ConverterRun twin = runConverter({"-o", "-", "plain.den.txt"}, work.path(), locale);
    const ConverterRun run = runConverter({"-o", "-", "notepad.den.txt"}, work.path(), locale);
    ASSERT_EQ(twin.exitStatus, 0) << twin.standardError;
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    EXPECT_NE(run.standardOutput, "");
    EXPECT_EQ(run.standardOutput, twin.standardOutput);
}

}  // namespace
}  // namespace quendal::test
