#include "platform/text_list.h"

#include <gtest/gtest.h>

#include <string>

#include "input/density_file_markers.h"

namespace quendal {
namespace {

const std::string kHeader(kColumnHeaderLine);

// The head of a density file, with the markers repeated further down in other letter case so
// that "first match wins" is visible.
const TextList kText = {
    "CGATS.17",                       // 0
    kHeader,                          // 1
    "BEGIN_DATA",                     // 2
    "1\tK0\t0.06\t0.07\t0.09\t1.20",  // 3
    "END_DATA ",                      // 4: a trailing blank makes it another line
    "END_DATA",                       // 5
    "begin_data",                     // 6
    "Ж_DATA",                         // 7
};

struct Search {
    const char* what;
    std::string wanted;
    int index;
};

TEST(IndexOfLine, FindsTheFirstWholeLineIgnoringCase) {
    const Search kSearches[] = {
        {"exact", "BEGIN_DATA", 2},
        {"lower case finds the first, upper-case line", "begin_data", 2},
        {"mixed case", "Begin_Data", 2},
        {"line 0 counts", "cgats.17", 0},
        {"a line with a trailing blank is skipped", "END_DATA", 5},
        {"header with its trailing tab", kHeader, 1},
        {"header in lower case", "sample_id\tsample_name\td_red\td_green\td_blue\td_vis\t", 1},
        {"a data row", "1\tk0\t0.06\t0.07\t0.09\t1.20", 3},
        {"a line with a non-ASCII letter", "Ж_DATA", 7},
    };
    for (const Search& s : kSearches) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(indexOfLine(kText, s.wanted), s.index);
    }
}

TEST(IndexOfLine, NearMissesAreNotFound) {
    const Search kSearches[] = {
        {"header without its trailing tab", kHeader.substr(0, kHeader.size() - 1), -1},
        {"header with a blank after the tab", kHeader + " ", -1},
        {"header with a blank for a tab", "SAMPLE_ID SAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t",
         -1},
        {"the start of a line", "BEGIN_DAT", -1},
        {"a line plus more", "BEGIN_DATA_FORMAT", -1},
        {"a word inside a line", "K0", -1},
        {"a leading blank", " END_DATA", -1},
        {"the empty line is not in the text", "", -1},
    };
    for (const Search& s : kSearches) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(indexOfLine(kText, s.wanted), s.index);
    }
}

TEST(IndexOfLine, EmptyTextAndEmptyLines) {
    EXPECT_EQ(indexOfLine({}, "BEGIN_DATA"), -1);
    EXPECT_EQ(indexOfLine({}, ""), -1);
    EXPECT_EQ(indexOfLine({"x", "", ""}, ""), 1);
    EXPECT_EQ(indexOfLine({"", "BEGIN_DATA"}, "BEGIN_DATA"), 1);
}

TEST(IndexOfLine, AccentedLettersAreNotFoldedToAscii) {
    EXPECT_EQ(indexOfLine({"CAFÉ"}, "CAFE"), -1);
    EXPECT_EQ(indexOfLine({"cafe"}, "café"), -1);
}

}  // namespace
}  // namespace quendal
