#include "import/misread_words.h"

#include <gtest/gtest.h>

#include "import/cgats_table.h"
#include "import/parser_memory.h"

namespace quendal {
namespace {

std::string table(const std::vector<std::string>& ids) {
    std::string text =
        "CGATS.17\nNUMBER_OF_FIELDS\t3\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tCMYK_K\tD_VIS\n"
        "END_DATA_FORMAT\nNUMBER_OF_SETS\t" +
        std::to_string(ids.size()) + "\nBEGIN_DATA\n";
    for (const std::string& id : ids) {
        text += id + "\t100\t1.62\n";
    }
    return text + "END_DATA\n";
}

TEST(MisreadWords, WordsStartingWithDigitsReachTheTableAsWritten) {
    // Unquoted, 2.14 gives "BEGIN_DATA1A", splits "14.07.2023" into two values, and so on.
    const std::vector<std::string> ids = {"1A", "2A",   "14.07.2023", "1e5", "0x1F",
                                          "3",  "4.50", "5.5e-3",     "A6",  "-7B"};
    const CgatsTable t = CgatsTable::load(table(ids), "CMYK_K");
    ASSERT_EQ(t.rowCount(), static_cast<int>(ids.size()));
    for (int row = 0; row < t.rowCount(); ++row) {
        const std::string& id = ids[static_cast<std::size_t>(row)];
        // Numbers are the parser's to write back (4.50 as 4.5); the rest come back whole.
        if (id != "4.50" && id != "5.5e-3") {
            EXPECT_EQ(t.value(row, 0), id);
        }
        EXPECT_EQ(t.value(row, 2), "1.62") << id;
    }
}

TEST(MisreadWords, OnlyWordsTheParserWouldMisreadAreQuoted) {
    std::string text = table({"1A", "\"2A\"", "3", "4.5", "B7"}) + "# 8A\n";
    quoteMisreadWords(text);
    EXPECT_EQ(text,
              "CGATS.17\nNUMBER_OF_FIELDS\t3\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tCMYK_K\tD_VIS\n"
              "END_DATA_FORMAT\nNUMBER_OF_SETS\t5\nBEGIN_DATA\n\"1A\"\t100\t1.62\n"
              "\"2A\"\t100\t1.62\n3\t100\t1.62\n4.5\t100\t1.62\nB7\t100\t1.62\nEND_DATA\n"
              "# 8A\n");
}

TEST(MisreadWords, ManySuchWordsTakeNoMoreMemoryThanOtherWords) {
    // Unquoted, 2.14 would copy a word growing to 100 kB into each of the 20,000 ids (2 GB):
    // quoted, they load in about what as many ids starting with a letter take.
    std::vector<std::string> digitsFirst;
    std::vector<std::string> letterFirst;
    for (int i = 1; i <= 20000; ++i) {
        digitsFirst.push_back(std::to_string(i) + "A");
        letterFirst.push_back("A" + std::to_string(i));
    }
    CgatsTable::load(table(letterFirst), "CMYK_K");
    const std::size_t letterPeak = parserPeakOfLastLoad();
    const CgatsTable t = CgatsTable::load(table(digitsFirst), "CMYK_K");
    EXPECT_EQ(t.value(19999, 0), "20000A");
    EXPECT_LE(parserPeakOfLastLoad(), letterPeak + letterPeak / 4);
}

}  // namespace
}  // namespace quendal
