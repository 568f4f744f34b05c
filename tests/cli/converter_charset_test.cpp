#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "cli/converter_process.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

#ifndef _WIN32  // Windows takes its code page from the system, never from LC_ALL

const std::string kExamples = QUENDAL_EXAMPLES_DIR;
const std::string kFixtures = QUENDAL_FIXTURES_DIR;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

bool localeInstalled(const char* name) {
    const bool installed = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, "C");
    return installed;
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

}  // namespace
}  // namespace quendal::test
