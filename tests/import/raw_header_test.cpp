#include "import/raw_header.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(RawHeader, InkNamesOfEachShape) {
    using Names = std::map<int, std::string>;
    const struct {
        const char* header;
        Names names;
    } cases[] = {
        {"INK_NAMES \"Process Cyan\" \"Magenta\"\n", {{1, "Process Cyan"}, {2, "Magenta"}}},
        {"INK_NAMES \"Cyan; Magenta ;Yellow\"\n", {{1, "Cyan"}, {2, "Magenta"}, {3, "Yellow"}}},
        {"Colorant_Names\tC M\t# a comment\n", {{1, "C"}, {2, "M"}}},
        {"INK_2 \"Magenta\"\nCOLORANT7 'Orange'\n", {{2, "Magenta"}, {7, "Orange"}}},
        {"INK_NAMES\n", {}},
        {"INKS_NAMED \"Cyan\"\nINK_COUNT 5\n", {}},
    };
    for (const auto& c : cases) {
        const std::string file =
            std::string("CGATS.17\n") + c.header + "BEGIN_DATA\nINK_NAMES \"Black\"\nEND_DATA\n";
        EXPECT_EQ(inkNamesOfHeader(file), c.names) << c.header;
    }
}

TEST(RawHeader, ParserReadableTouchesOnlyWhatTheParserMisreads) {
    const struct {
        const char* what;
        std::string bytes;
        std::string readable;
    } cases[] = {
        {"field names with a leading digit, CR LF kept",
         "CGATS.17\r\nBEGIN_DATA_FORMAT\r\nSAMPLE_ID 5CLR_1\t5CLR_2\r\nEND_DATA_FORMAT\r\n"
         "BEGIN_DATA\r\n1 5 6\r\nEND_DATA",
         "CGATS.17\r\nBEGIN_DATA_FORMAT\r\nSAMPLE_ID _5CLR_1\t_5CLR_2\r\nEND_DATA_FORMAT\r\n"
         "BEGIN_DATA\r\n1 5 6\r\nEND_DATA"},
        {"a list of names becomes a comment; one value stays",
         "INK_NAMES \"C\" \"M\"\nCOLORANT_NAMES \"C,M\"\nNUMBER_OF_SETS 2\n",
         "#INK_NAMES \"C\" \"M\"\nCOLORANT_NAMES \"C,M\"\nNUMBER_OF_SETS 2\n"},
        {"numbers outside the format and in data rows stay",
         "NUMBER_OF_SETS 2\nBEGIN_DATA_FORMAT 4CLR_1 END_DATA_FORMAT 3X\nBEGIN_DATA\n"
         "INK_NAMES 1 2\n",
         "NUMBER_OF_SETS 2\nBEGIN_DATA_FORMAT _4CLR_1 END_DATA_FORMAT 3X\nBEGIN_DATA\n"
         "INK_NAMES 1 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parserReadable(c.bytes), c.readable);
    }
    EXPECT_EQ(unshieldedFieldName("_5CLR_1"), "5CLR_1");
    EXPECT_EQ(unshieldedFieldName("_X"), "_X");
    EXPECT_EQ(unshieldedFieldName("_"), "_");
}

}  // namespace
}  // namespace quendal
