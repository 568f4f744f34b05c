#include "import/header_mending.h"

#include <gtest/gtest.h>

#include "import/cgats_lines.h"
#include "import/cgats_table.h"
#include "import/measurement_file_error.h"

namespace quendal {
namespace {

// A two-patch table behind the given header lines; rows and field names are fixed.
std::string file(const std::string& header, const std::string& afterData = {}) {
    return "CGATS.17\n" + header +
           "NUMBER_OF_FIELDS\t3\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tCMYK_K\tD_VIS\nEND_DATA_FORMAT\n"
           "NUMBER_OF_SETS\t2\nBEGIN_DATA\n1\t0\t0.07\n2\t100\t1.62\nEND_DATA\n" +
           afterData;
}

std::string withLineEnd(const std::string& text, const std::string& end) {
    std::string changed;
    for (const char c : text) {
        changed += c == '\n' ? end : std::string(1, c);
    }
    return changed;
}

TEST(HeaderMending, FilesLittleCmsRefusesAreReadWithTheirValues) {
    const struct {
        const char* what;
        std::string text;
        const char* keyword;
        const char* value;
    } cases[] = {
        {"unquoted value with blanks", file("CREATED July 2023\n"), "CREATED", "July 2023"},
        {"a quoted value with no keyword", file("\"ILLUMINANT. D50\"\nCREATED\t\"x\"\n"), "CREATED",
         "x"},
        {"spreadsheet: padded with tabs and empty quoted cells",
         file("\tORIGINATOR\t\"Lab\"\t\"\"\t\"\"\t\t\n\t\t\t\n"), "ORIGINATOR", "Lab"},
        {"two values", file("ORIGINATOR \"Lab\" \"2\"\n"), "ORIGINATOR", "Lab 2"},
        {"numbers and blanks", file("CREATED 14 07 2023\n"), "CREATED", "14 07 2023"},
        {"a repeated END_DATA", file("CREATED\t\"x\"\n", "END_DATA\n\nEND_DATA\t\n"), "CREATED",
         "x"},
        {"a vertical tab and a form feed", file("CREATED\v\"x\"\f\n"), "CREATED", "x"},
        {"an unquoted value with a comment", file("CREATED July 2023 # by hand\n"), "CREATED",
         "July 2023"},
        {"an unbalanced quote", file("CREATED \"July 2023\n"), "CREATED", "July 2023"},
        {"CR only", withLineEnd(file("CREATED July 2023\n"), "\r"), "CREATED", "July 2023"},
        {"CR LF", withLineEnd(file("CREATED July 2023\n"), "\r\n"), "CREATED", "July 2023"},
        {"mixed line ends", file("CREATED July 2023\r\nORIGINATOR Lab\r"), "ORIGINATOR", "Lab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CgatsTable table = CgatsTable::load(c.text, "CMYK_K");
        ASSERT_EQ(table.rowCount(), 2);
        EXPECT_EQ(table.value(1, 2), "1.62");
        EXPECT_EQ(table.property(c.keyword), c.value);
    }
}

TEST(HeaderMending, HeaderLinesAreMendedOneByOne) {
    const struct {
        const char* line;
        const char* mended;
    } cases[] = {
        {"CREATED July 2023", "CREATED\t\"July 2023\""},
        {"\t ORIGINATOR\tLab \t", "ORIGINATOR\tLab"},
        {"CREATED\t14.07.2023", "CREATED\t\"14.07.2023\""},
        {"CREATED\t10:32", "CREATED\t\"10:32\""},
        {"ILLUMINANT\tD50", "ILLUMINANT\tD50"},
        {"FILTER\t-0.5", "FILTER\t-0.5"},
        {"DESCRIPTOR\t\"a \"\"quoted\"\" word\"", "DESCRIPTOR\t\"a quoted word\""},
        {"DESCRIPTOR\t'single'", "DESCRIPTOR\t'single'"},
        {"DESCRIPTOR\tit's", "DESCRIPTOR\t\"it's\""},
        {"DESCRIPTOR\tD50 # note", "DESCRIPTOR\tD50\t# note"},
        {"DESCRIPTOR\t\"# not a note\"", "DESCRIPTOR\t\"# not a note\""},
        {"DESCRIPTOR\t'a #b'", "DESCRIPTOR\t'a #b'"},
        {"DESCRIPTOR\tSoci\xe9t\xe9", "DESCRIPTOR\t\"Soci\xe9t\xe9\""},
        {"KEYWORD\tMY_KEY", "KEYWORD\t\"MY_KEY\""},
        {"NUMBER_OF_SETS\t\"84\"", "NUMBER_OF_SETS\t84"},
        {"NUMBER_OF_SETS\t0x54", "NUMBER_OF_SETS\t0x54"},
        {"LONELY_KEYWORD\t\t", "LONELY_KEYWORD"},
        {"\"ILLUMINANT. D50\"", "# \"ILLUMINANT. D50\""},
        {"12 34", "# 12 34"},
        {".INCLUDE \"/etc/passwd\"", "# .INCLUDE \"/etc/passwd\""},
        {"$INCLUDE other.txt", "# $INCLUDE other.txt"},
        {"# a comment\t", "# a comment"},
        {"\t\t\t", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mendHeaderLine(c.line), c.mended) << c.line;
    }
}

TEST(HeaderMending, DataRowsAndFieldNamesKeepTheirBytesAndEveryLineItsNumber) {
    const std::string rows =
        "\t1\t\"Paper, white\"  0\t0.0700\t\n"
        "2 K100 100 1.62 # a note\n"
        "  3\tK50\t50\t\t0.81   \n";
    const std::string text =
        "CGATS.17\r\nCREATED July 2023\r\n\tNUMBER_OF_FIELDS 4\r"
        "BEGIN_DATA_FORMAT\t\r\n SAMPLE_ID\tSAMPLE_NAME CMYK_K D_VIS\t\r\n"
        "END_DATA_FORMAT\nNUMBER_OF_SETS\t3\nBEGIN_DATA\n" +
        rows + "END_DATA\nEND_DATA\n";
    const std::string mended = mendHeaders(text);
    const std::string lfText = withLfLineEnds(text);  // the lines view it: it must outlive them
    const std::vector<CgatsLine> before = cgatsLines(lfText);
    const std::vector<CgatsLine> after = cgatsLines(mended);
    ASSERT_EQ(after.size(), before.size());
    int kept = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(after[i].kind, before[i].kind == CgatsLineKind::StrayEnd ? CgatsLineKind::Header
                                                                           : before[i].kind);
        if (before[i].kind == CgatsLineKind::DataRow ||
            before[i].kind == CgatsLineKind::FieldNames) {
            EXPECT_EQ(after[i].text, before[i].text);
            ++kept;
        }
    }
    EXPECT_EQ(kept, 4);
    EXPECT_NE(mended.find("BEGIN_DATA\n" + rows + "END_DATA\n\n"), std::string::npos);
    const CgatsTable table = CgatsTable::load(text, "CMYK_K");
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.value(0, 1), "Paper, white");
    EXPECT_EQ(table.value(1, 1), "K100");
    EXPECT_EQ(table.value(2, 3), "0.81");
}

TEST(HeaderMending, TheParsersLineNumbersStayTheFilesAfterMending) {
    // A NUMBER_OF_FIELDS that does not match its four names, behind header lines that need
    // mending and behind as many lines the parser takes as they are: the same reason, same line.
    const auto broken = [](const std::string& header) {
        return "CGATS.17\n" + header +
               "NUMBER_OF_FIELDS\t3\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME\tCMYK_K\tD_VIS\n"
               "END_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1\tA\t0\t0.1\nEND_DATA\n";
    };
    const std::string plain = broken("CREATED\t\"July 2023\"\n# x\n\n\n\tDESCRIPTOR Lab\t\n");
    const std::string mending =
        broken("CREATED July 2023\n\"ILLUMINANT. D50\"\n\t\t\nEND_DATA\n\tDESCRIPTOR Lab Two\t\n");
    const auto reasonOf = [](const std::string& text) {
        try {
            CgatsTable::load(text, "CMYK_K");
        } catch (const MeasurementFileError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    const std::string expected = reasonOf(plain);
    EXPECT_NE(expected.find("Line 11, Count mismatch"), std::string::npos) << expected;
    for (const std::string end : {"\n", "\r", "\r\n"}) {
        EXPECT_EQ(reasonOf(withLineEnd(mending, end)), expected);
    }
}

}  // namespace
}  // namespace quendal
