#include "input/density_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/locale_expectations.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

namespace quendal {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

LocaleSettings localeOf(const char* charset) {
    LocaleSettings locale;
    locale.charset = charset;
    return locale;
}

TEST(DensityFile, SavedTextReadsBackInTheSameLocale) {
    TempDir dir;
    const TextList lines = {"cyan 17", "0,003906 0,050 255", "Ж"};
    ASSERT_TRUE(writeFileReplacing(dir.file("curves"), textFileBytes(lines, localeOf("UTF-8"))));
    EXPECT_EQ(readBytes(dir.file("curves")).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(*readDensityFile(dir.file("curves"), std::nullopt, "UTF-8", Blocking::Never), lines);

    ASSERT_TRUE(
        writeFileReplacing(dir.file("curves"), textFileBytes({"café"}, localeOf("ISO-8859-1"))));
    EXPECT_EQ(readBytes(dir.file("curves")), "caf\xE9\r\n");
    EXPECT_EQ(*readDensityFile(dir.file("curves"), std::nullopt, "ISO-8859-1", Blocking::Never),
              TextList{"café"});
}

TEST(DensityFile, TheChosenEncodingOverridesTheCharset) {
    const std::string bytes("a\0\n\0", 4);
    EXPECT_EQ(*readDensityText(bytes, TextEncoding::Utf16LittleEndian, "UTF-8"), TextList{"a"});
    EXPECT_NE(*readDensityText(bytes, std::nullopt, "UTF-8"), TextList{"a"});
}

// A file that cannot be read is the file error with the system's reason, naming the file, and
// leaves the build button as it was; one that cannot be decoded goes to the default handler.
TEST(DensityFile, ProblemsSayWhyAndWhichBox) {
    TempDir dir;
    writeBytes(dir.file("bad-utf8"), "\xEF\xBB\xBF\xFF\xFE");
    struct Case {
        std::string path;
        BoxStyle style;
        std::string reasonHas;
    };
    const Case cases[] = {
        {dir.file("missing"), BoxStyle::Error, test::systemText(ENOENT)},
        {dir.path().string(), BoxStyle::Error, test::systemText(EISDIR)},
        {dir.file("bad-utf8"), BoxStyle::Unexpected, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Result<TextList> read =
            readDensityFile(c.path, std::nullopt, "UTF-8", Blocking::Never);
        ASSERT_FALSE(read);
        const ProblemBox& box = read.problem().first();
        EXPECT_EQ(read.problem().buildButton, BuildButton::Keep);
        EXPECT_EQ(box.style, c.style);
        EXPECT_TRUE(box.namesItsFile);
        if (c.style == BoxStyle::Error) {
            EXPECT_EQ(box.message, messages::kDensityFileError);
            EXPECT_NE(box.where.what.find(c.path), std::string::npos) << box.where.what;
            EXPECT_NE(box.where.what.find(c.reasonHas), std::string::npos) << box.where.what;
        } else {
            EXPECT_FALSE(box.where.what.empty());
        }
    }
}

}  // namespace
}  // namespace quendal
