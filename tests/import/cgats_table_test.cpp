#include "import/cgats_table.h"

#include <gtest/gtest.h>

#include "import/measurement_file_error.h"
#include "import/refusal.h"

namespace quendal {
namespace {

// A valid two-patch table; each case changes one thing.
std::string table(const std::string& keywords, const std::string& format, const std::string& rows,
                  int fields = 3) {
    return "CGATS.17\n" + keywords + "NUMBER_OF_FIELDS\t" + std::to_string(fields) +
           "\nBEGIN_DATA_FORMAT\n" + format + "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t2\nBEGIN_DATA\n" +
           rows + "END_DATA\n";
}

const std::string kFormat = "SAMPLE_ID\tCMYK_K\tD_VIS";
const std::string kRows = "1\t0\t0.07\n2\t100\t1.62\n";

TEST(CgatsTable, ReadsFieldsAndValuesOfRealFileQuirks) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"plain", table("", kFormat, kRows)},
        {"trailing tabs", table("", kFormat + "\t", "1\t0\t0.07\t\n2\t100\t1.62\t\n")},
        {"empty field names between tabs", table("", "SAMPLE_ID\t\tCMYK_K\t\tD_VIS", kRows)},
        {"vendor and quoted keywords",
         table("VENDOR_THING\t\"abc\"\nKEYWORD\t\"MY_KEY\"\nMY_KEY\t\"v\"\nUNQUOTED\tword\n",
               kFormat, kRows)},
        {"CR LF line ends",
         [] {
             std::string t = table("", kFormat, kRows);
             std::string crlf;
             for (const char c : t) {
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             }
             return crlf;
         }()},
        {"Latin-1 in a comment and a quoted value",
         table("# mesur\xe9 \xe0 Paris\nORIGINATOR\t\"Soci\xe9t\xe9\"\n", kFormat, kRows)},
        {"Latin-1 in an unquoted sample name",
         table("", "SAMPLE_ID\tSAMPLE_NAME\tCMYK_K\tD_VIS",
               "1\tPapier\xe9\t0\t0.07\n2\tNoir\t100\t1.62\n", 4)},
        {"UTF-8 in an unquoted sample name",
         table("", "SAMPLE_ID\tSAMPLE_NAME\tCMYK_K\tD_VIS",
               "1\tPapier\xc3\xa9\t0\t0.07\n2\tNoir\t100\t1.62\n", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CgatsTable t = CgatsTable::load(c.text, "CMYK_K");
        ASSERT_EQ(t.rowCount(), 2);
        const std::optional<std::size_t> k = t.findField("cmyk_k");
        const std::optional<std::size_t> vis = t.findField("D_VIS");
        ASSERT_TRUE(k && vis);
        EXPECT_EQ(t.value(1, *k), "100");
        EXPECT_EQ(t.value(1, *vis), "1.62");
        EXPECT_EQ(t.patchName(1), "2");
    }
}

TEST(CgatsTable, NamesPatchesByIdThenNameThenNumber) {
    const CgatsTable byName = CgatsTable::load(
        table("", "SAMPLE_NAME\tCMYK_K\tD_VIS", "K0\t0\t0.07\nK100\t100\t1.62\n"), "CMYK_K");
    EXPECT_EQ(byName.patchName(1), "K100");
    const CgatsTable byNumber =
        CgatsTable::load(table("", "CMYK_K\tD_VIS", "0\t0.07\n100\t1.62\n", 2), "CMYK_K");
    EXPECT_EQ(byNumber.patchName(1), "number 2");
    EXPECT_FALSE(byNumber.findField("SAMPLE_NAME"));
}

TEST(CgatsTable, KeywordsAreReadQuotedOrNot) {
    const CgatsTable t = CgatsTable::load(
        table("INSTRUMENTATION\t\"Spectro 2000\"\nVENDOR\tword\n", kFormat, kRows), "CMYK_K");
    EXPECT_EQ(t.property("INSTRUMENTATION"), "Spectro 2000");
    EXPECT_EQ(t.property("VENDOR"), "word");
    EXPECT_FALSE(t.property("ORIGINATOR"));
}

TEST(CgatsTable, MissingValueOfAShortRowIsNone) {
    const CgatsTable t = CgatsTable::load(table("", kFormat, "1\t0\t0.07\n2\t100\n"), "CMYK_K");
    EXPECT_FALSE(t.value(1, 2));
}

TEST(CgatsTable, UnreadableFilesAreRefusedWithTheParsersReason) {
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"field count", table("", kFormat, kRows, 4), "Line"},
        {"set count", table("", kFormat, "1\t0\t0.07\n"), "NUMBER_OF_SETS"},
        {"no field count", "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID\nEND_DATA_FORMAT\n",
         "NUMBER_OF_FIELDS"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), "CGATS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused([&] { CgatsTable::load(c.text, "CMYK_K"); }, c.reason);
    }
}

}  // namespace
}  // namespace quendal
