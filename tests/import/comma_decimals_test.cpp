#include "import/comma_decimals.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "import/cgats_table.h"
#include "import/import_measurements.h"
#include "import/measurement_file_error.h"
#include "import/parser_memory.h"
#include "import/refusal.h"
#include "support/measurement_files.h"

namespace quendal {
namespace {

std::string table(const std::string& rows, int sets = 2) {
    return "CGATS.17\nNUMBER_OF_FIELDS\t4\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME\tCMYK_K\tD_"
           "VIS\n"
           "END_DATA_FORMAT\nNUMBER_OF_SETS\t" +
           std::to_string(sets) + "\nBEGIN_DATA\n" + rows + "END_DATA\n";
}

std::string withCommas(std::string text) {
    std::ranges::replace(text, '.', ',');
    return text;
}

TEST(CommaDecimals, ABlockWrittenWithCommasIsReadWithThem) {
    const struct {
        const char* what;
        std::string rows;
        const char* value;  // row 2's D_VIS as the table gives it
    } cases[] = {
        {"plain", "1\tP\t0\t0,07\n2\tK\t100\t1,62\n", "1.62"},
        {"signs, exponents, no leading digit", "1\tP\t0\t-0,05\n2\tK\t100\t+,5E-1\n", "+.5E-1"},
        {"integers and names with commas left alone",
         "1\t\"Paper, white\"\t0\t0,07\n2\tK,100\t100\t2\n", "2"},
        {"one decimal in the block", "1\tP\t0\t1\n2\tK\t100\t1,5\n", "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = table(c.rows);
        const std::size_t size = text.size();
        EXPECT_TRUE(readCommaDecimals(text));
        EXPECT_EQ(text.size(), size);
        const CgatsTable t = CgatsTable::load(table(c.rows), "CMYK_K");
        EXPECT_TRUE(t.decimalComma());
        EXPECT_EQ(t.value(1, 3), c.value);
    }
    const CgatsTable names =
        CgatsTable::load(table("1\t\"Paper, white\"\t0\t0,07\n2\tK,100\t100\t2\n"), "CMYK_K");
    EXPECT_EQ(names.value(0, 1), "Paper, white");
    EXPECT_EQ(names.value(1, 1), "K,100");
}

TEST(CommaDecimals, FullStopsAndNoDecimalsAreLeftAsWritten) {
    for (const std::string rows : {"1\tP\t0\t0.07\n2\tK\t100\t1.62\n", "1\tP\t0\t0\n2\tK\t100\t2\n",
                                   "1\t\"1,5\"\t0\t0.07\n2\t'2,5'\t100\t1.62\n",
                                   "1\tP\t0\t0.07 # 0,07\n2\tK\t100\t1.62\n"}) {
        std::string text = table(rows);
        EXPECT_FALSE(readCommaDecimals(text)) << rows;
        EXPECT_EQ(text, table(rows));
    }
}

TEST(CommaDecimals, EachDataBlockChoosesItsOwn) {
    std::string text =
        table("1\tP\t0\t0,07\n2\tK\t100\t1,62\n") + table("1\tP\t0\t0.07\n2\tK\t100\t1.62\n");
    EXPECT_TRUE(readCommaDecimals(text));
    EXPECT_EQ(text, table("1\tP\t0\t0.07\n2\tK\t100\t1.62\n") +
                        table("1\tP\t0\t0.07\n2\tK\t100\t1.62\n"));
}

TEST(CommaDecimals, ABlockThatMixesThemIsRefusedNamingLineAndField) {
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a full stop after commas", table("1\tP\t0\t0,07\n2\tK\t100\t1.62\n"),
         "line 9, field D_VIS: \"1.62\" has a decimal point where \"0,07\" on line 8 has a "
         "decimal comma"},
        {"a comma after full stops", table("1\tP\t0.5\t0.07\n2\tK\t100\t1,62\n"),
         "line 9, field D_VIS: \"1,62\" has a decimal comma where \"0.5\" on line 8 has a "
         "decimal point"},
        {"in one row", table("1\tP\t0,5\t0.07\n2\tK\t100\t1\n"), "line 8, field D_VIS"},
        {"an unnamed field",
         "CGATS.17\nNUMBER_OF_FIELDS\t3\nBEGIN_DATA_FORMAT\nSAMPLE_ID\t\tD_VIS\nEND_DATA_FORMAT\n"
         "NUMBER_OF_SETS\t1\nBEGIN_DATA\n1\t0,5\t0.07\nEND_DATA\n",
         "line 8, field 3: "},
        {"the second table",
         table("1\tP\t0\t0.07\n2\tK\t100\t1.62\n") + table("1\tP\t0\t0,07\n2\tK\t100\t1.62\n"),
         "line 19, field D_VIS: \"1.62\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused([&] { CgatsTable::load(c.text, "CMYK_K"); }, c.reason);
    }
}

TEST(CommaDecimals, AChartWithCommasImportsAsWithFullStopsAndTheSummarySaysSo) {
    const std::string chart = test::it874Chart();
    const ImportedMeasurements stops = importMeasurements(chart, {});
    // The header's numbers keep their full stops: only the data block is written with commas.
    const std::size_t data = chart.find("BEGIN_DATA\n");
    const std::string commas = chart.substr(0, data) + withCommas(chart.substr(data));
    const ImportedMeasurements read = importMeasurements(commas, {});
    EXPECT_EQ(read.densityText, stops.densityText);
    EXPECT_FALSE(stops.summary.decimalComma);
    EXPECT_TRUE(read.summary.decimalComma);
    const TextList lines = importSummaryLines(read.summary, "chart.txt");
    EXPECT_NE(std::ranges::find(lines, "Decimal separator: comma, as the file writes its numbers"),
              lines.end());
    EXPECT_EQ(importSummaryLines(stops.summary, "chart.txt").size() + 1, lines.size());
}

TEST(CommaDecimals, TheParserNeverHoldsMoreThanAFewTimesTheFile) {
    // 1,617 patches of 36 reflectances: written with commas, 2.14 alone grows one word into
    // every value until its memory runs out. Read with commas, the load stays near the file.
    const std::string chart = test::it874Chart();
    const std::size_t data = chart.find("BEGIN_DATA\n");
    const std::string commas = chart.substr(0, data) + withCommas(chart.substr(data));
    importMeasurements(commas, {});
    EXPECT_GT(parserPeakOfLastLoad(), commas.size());
    EXPECT_LE(parserPeakOfLastLoad(), 8 * commas.size());
    // The same bytes straight to the parser: the budget stops it with a reason.
    cmsContext context = cmsCreateContext(parserMemoryPlugin(), nullptr);
    ASSERT_NE(context, nullptr);
    try {
        cmsHANDLE it8 = loadCgats(context, commas);
        if (it8 != nullptr) {
            cmsIT8Free(it8);
        }
        ADD_FAILURE() << "read whole";
    } catch (const MeasurementFileError& error) {
        EXPECT_NE(std::string(error.what()).find("more memory than a file of"), std::string::npos);
    }
    EXPECT_LE(parserPeakOfLastLoad(), parserBudgetFor(commas.size()));
    cmsDeleteContext(context);
}

}  // namespace
}  // namespace quendal
