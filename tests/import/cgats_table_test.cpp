#include "import/cgats_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "import/import_measurements.h"
#include "import/refusal.h"
#include "support/measurement_files.h"

namespace quendal {
namespace {

// A two-patch table behind `header`; each case changes one thing.
std::string table(const std::string& header, const std::string& format = "SAMPLE_ID\tCMYK_K\tD_VIS",
                  const std::string& rows = "1\t0\t0.07\n2\t100\t1.62\n",
                  const std::string& afterData = {}, const std::string& fields = "3") {
    return "CGATS.17\n" + header + "NUMBER_OF_FIELDS\t" + fields + "\nBEGIN_DATA_FORMAT\n" +
           format + "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t2\nBEGIN_DATA\n" + rows + "END_DATA\n" +
           afterData;
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

std::string withLineEnd(const std::string& text, const std::string& end) {
    std::string changed;
    for (const char c : text) {
        changed += c == '\n' ? end : std::string(1, c);
    }
    return changed;
}

std::string tabsTo(std::size_t columns, const std::string& line) {
    const auto words = static_cast<std::size_t>(std::ranges::count(line, '\t')) + 1;
    return line + std::string(columns > words ? columns - words : 0, '\t');
}

// Every line padded with tabs to 51 columns, as a spreadsheet saves a sheet of 51 columns.
std::string spreadsheetPadded(const std::string& text) {
    std::string padded;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        padded += tabsTo(51, text.substr(start, end - start)) + "\n";
    }
    return padded;
}

TEST(CgatsTable, ReadsWhatRealFilesWrite) {
    const struct {
        const char* what;
        std::string text;
        const char* keyword;
        const char* value;
    } cases[] = {
        {"plain", table("CREATED\t\"x\"\n"), "CREATED", "x"},
        {"unquoted value with blanks", table("CREATED July 2023\n"), "CREATED", "July 2023"},
        {"a comment after a value", table("CREATED July 2023 # by hand\n"), "CREATED", "July 2023"},
        {"a quoted value with no keyword", table("\"ILLUMINANT. D50\"\n12 34\nCREATED\t\"x\"\n"),
         "CREATED", "x"},
        {"empty quoted cells and padding", table("\tORIGINATOR\t\"Lab\"\t\"\"\t\"\"\t\t\n\t\t\n"),
         "ORIGINATOR", "Lab"},
        {"two values", table("ORIGINATOR \"Lab\" \"2\"\n"), "ORIGINATOR", "Lab 2"},
        {"doubled quotes", table("DESCRIPTOR \"a \"\"quoted\"\" word\"\n"), "DESCRIPTOR",
         "a quoted word"},
        {"an unbalanced quote", table("CREATED \"July 2023\n"), "CREATED", "July 2023"},
        {"a quoted '#'", table("DESCRIPTOR \"# not a note\"\n"), "DESCRIPTOR", "# not a note"},
        {"control bytes", table("CREATED\v\"x\"\f\n"), "CREATED", "x"},
        {"Latin-1 and UTF-8 names", table("ORIGINATOR Soci\xe9t\xe9 \"Gr\xc3\xbcn\"\n"),
         "ORIGINATOR", "Soci\xe9t\xe9 Gr\xc3\xbcn"},
        {"a declared keyword", table("KEYWORD\t\"MY_KEY\"\nMY_KEY\t\"v\"\n"), "MY_KEY", "v"},
        {"a list keyword repeated",
         table("WEIGHTING_FUNCTION \"ILLUMINANT, D50\"\nWEIGHTING_FUNCTION \"OBSERVER, 2\"\n"),
         "WEIGHTING_FUNCTION", "ILLUMINANT, D50"},
        {"lower case keyword and markers",
         "cgats.17\nnumber_of_fields 3\nbegin_data_format\nSAMPLE_ID CMYK_K D_VIS\n"
         "end_data_format\nnumber_of_sets 2\nbegin_data\n1 0 0.07\n2 100 1.62\nend_data\n",
         "Number_Of_Sets", "2"},
        {"END_DATA repeated",
         table("CREATED x\n", "SAMPLE_ID\tCMYK_K\tD_VIS", "1\t0\t0.07\n2\t100\t1.62\n",
               "END_DATA\n\nEND_DATA\t\n"),
         "CREATED", "x"},
        {"CR only", withLineEnd(table("CREATED July 2023\n"), "\r"), "CREATED", "July 2023"},
        {"CR LF", withLineEnd(table("CREATED July 2023\n"), "\r\n"), "CREATED", "July 2023"},
        {"padded to 51 columns", spreadsheetPadded(table("CREATED\tJuly 2023\n")), "CREATED",
         "July 2023"},
        {"more fields declared than named",
         table("", "SAMPLE_ID\tCMYK_K\tD_VIS", "1\t0\t0.07\n2\t100\t1.62\n", "", "15"),
         "NUMBER_OF_FIELDS", "15"},
        {"fewer fields declared than named",
         table("", "SAMPLE_ID CMYK_K D_VIS", "1 0 0.07\n2 100 1.62\n", "", "1"), "NUMBER_OF_FIELDS",
         "1"},
        {"fewer sets declared than rows",
         table("CREATED x\n", "SAMPLE_ID\tCMYK_K\tD_VIS", "1\t0\t0.07\n2\t100\t1.62\n3\t50\t0.8\n"),
         "CREATED", "x"},
        {"the format over two lines and no END_DATA_FORMAT",
         "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_K\n  D_VIS\nBEGIN_DATA\n1 0 0.07\n"
         "2 100 1.62\nEND_DATA",
         "NUMBER_OF_SETS", nullptr},
        {"no line end after END_DATA",
         table("CREATED x\n").substr(0, table("CREATED x\n").size() - 1), "CREATED", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<CgatsTable> t = CgatsTable::load(c.text, "CMYK_K");
        ASSERT_TRUE(t.ok()) << t.problem().first().where.what;
        ASSERT_GE(t->rowCount(), 2);
        const std::optional<std::size_t> k = t->findField("cmyk_k");
        const std::optional<std::size_t> vis = t->findField("D_VIS");
        ASSERT_TRUE(k && vis);
        EXPECT_EQ(t->value(1, *k), "100");
        EXPECT_EQ(t->number(1, *vis).value(), 1.62);
        EXPECT_EQ(t->patchName(1), "2");
        if (c.value != nullptr) {
            EXPECT_EQ(t->property(c.keyword), c.value);
        } else {
            EXPECT_FALSE(t->property(c.keyword));
        }
    }
}

TEST(CgatsTable, KeepsEachValueAsWrittenWithItsLineAndColumn) {
    const std::string text =
        "CGATS.17\r\nNUMBER_OF_FIELDS 4\r\nBEGIN_DATA_FORMAT\r\nSAMPLE_ID SAMPLE_NAME CMYK_K "
        "D_VIS\r\nEND_DATA_FORMAT\r\nBEGIN_DATA\r\n\t1\t\"Paper, white\"  0\t0.0700\t\r\n"
        "2 K100 100 1.62 # a note\r\n  3\tK50\t50\r\nEND_DATA\r\n";
    const Result<CgatsTable> t = CgatsTable::load(text, "CMYK_K");
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->value(0, 1), "Paper, white");
    EXPECT_EQ(t->value(0, 3), "0.0700");
    EXPECT_EQ(t->lineOf(1), 8);
    EXPECT_EQ(t->columnOf(1, 1), 3);
    EXPECT_EQ(t->columnOf(2, 0), 3);
    EXPECT_EQ(t->valueCount(1), 4u);
    EXPECT_FALSE(t->value(2, 3));  // a short row
    test::expectRefused(t->number(2, 3), "line 9, field D_VIS: no value");
    test::expectRefused(t->number(0, 1),
                        "line 7, field SAMPLE_NAME: \"Paper, white\" is not a number");
    EXPECT_EQ(t->firstLine(), "CGATS.17");
}

TEST(CgatsTable, DecimalCommasAreReadAsTheFileWritesThem) {
    const std::string format = "SAMPLE_ID\tSAMPLE_NAME\tCMYK_K\tD_VIS";
    const struct {
        const char* what;
        std::string rows;
        double value;  // row 2's D_VIS
    } cases[] = {
        {"plain", "1\tP\t0\t0,07\n2\tK\t100\t1,62\n", 1.62},
        {"signs, exponents, no leading digit", "1\tP\t0\t-0,05\n2\tK\t100\t+,5E-1\n", 0.05},
        {"integers and names with commas", "1\t\"Paper, white\"\t0\t0,07\n2\tK,100\t100\t2\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<CgatsTable> t = CgatsTable::load(table("", format, c.rows), "CMYK_K");
        ASSERT_TRUE(t.ok());
        EXPECT_TRUE(t->decimalComma());
        EXPECT_EQ(t->number(1, 3).value(), c.value);
    }
    const Result<CgatsTable> stops = CgatsTable::load(
        table("", format, "1\t\"1,5\"\t0\t0.07 # 0,07\n2\tK\t100\t1.62\n"), "CMYK_K");
    EXPECT_FALSE(stops->decimalComma());
    // Each table decides for itself.
    const Result<CgatsTable> second = CgatsTable::load(
        table("", format, "1\tP\t0\t0.07\n2\tK\t100\t1.62\n") +
            table("", "SAMPLE_ID\tCMYK_C\tCMYK_K\tD_VIS", "1\t0\t0\t0,07\n2\t0\t100\t1,62\n"),
        "CMYK_C");
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(second->decimalComma());
    EXPECT_EQ(second->number(1, 3).value(), 1.62);
}

TEST(CgatsTable, RefusesWhatNoReadingCanMendNamingLineAndField) {
    const std::string format = "SAMPLE_ID\tSAMPLE_NAME\tCMYK_K\tD_VIS";
    const auto counted = [](const std::string& fields, const std::string& sets) {
        std::string text = "CGATS.17\nNUMBER_OF_FIELDS\t" + fields +
                           "\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tCMYK_K\tD_VIS\nEND_DATA_FORMAT\n"
                           "NUMBER_OF_SETS\t" +
                           sets + "\nBEGIN_DATA\n1\t0\t0.07\nEND_DATA\n";
        return text + "#" + std::string(300 - text.size() - 2, '-') + "\n";
    };
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"no data", "CGATS.17\nORIGINATOR x\n", "it has no data"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), "it has no data"},
        {"a full stop after commas", table("", format, "1\tP\t0\t0,07\n2\tK\t100\t1.62\n"),
         "line 9, field D_VIS: \"1.62\" has a decimal point where \"0,07\" on line 8 has a "
         "decimal comma"},
        {"a comma after full stops", table("", format, "1\tP\t0.5\t0.07\n2\tK\t100\t1,62\n"),
         "line 9, field D_VIS: \"1,62\" has a decimal comma where \"0.5\" on line 8 has a "
         "decimal point"},
        {"more values than fields", table("", "SAMPLE_ID\tCMYK_K\tD_VIS", "1\t0\t0.07\t9\n"),
         "line 8: 4 values where the data format names 3 fields"},
        {"a 300-byte file asking for 900,000,000 fields", counted("900000000", "1"),
         "line 2, field NUMBER_OF_FIELDS: 900000000 fields cannot fit in a file of 300 bytes"},
        {"more sets than bytes", counted("3", "20000"),
         "line 6, field NUMBER_OF_SETS: 20000 sets cannot fit in a file of 300 bytes"},
        {"ten digits", counted("3", "2147483648"),
         "line 6, field NUMBER_OF_SETS: \"2147483648\" is not a count a measurement file can hold"},
        {"hexadecimal", counted("0x7fffffff", "1"),
         "line 2, field NUMBER_OF_FIELDS: \"0x7fffffff\" is not a count"},
        {"cut short before END_DATA", table("").substr(0, table("").find("2\t100")),
         "the data end after 1 of the 2 sets NUMBER_OF_SETS declares, without END_DATA"},
        {"a format never closed", "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_K\n",
         "no END_DATA_FORMAT"},
        {"a format of 5,000 fields",
         "CGATS.17\nBEGIN_DATA_FORMAT\n" + repeated("F ", 5000) + "\nEND_DATA_FORMAT\n",
         "line 3: a data format of more than 4096 fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused(CgatsTable::load(c.text, "CMYK_K"), c.reason);
    }
}

TEST(CgatsTable, ASpreadsheetCopyOfAChartImportsAsTheChart) {
    const std::string chart = test::it874Chart();
    const Result<ImportedMeasurements> plain = importMeasurements(chart, {});
    const Result<ImportedMeasurements> padded = importMeasurements(spreadsheetPadded(chart), {});
    ASSERT_TRUE(plain.ok() && padded.ok());
    EXPECT_EQ(padded->densityText, plain->densityText);
}

}  // namespace
}  // namespace quendal
