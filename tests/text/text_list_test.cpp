#include "text/text_list.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "input/density_file_markers.h"

namespace quendal {
namespace {

using namespace std::string_literals;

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

// The lines as separate strings, to check a list against what a vector of strings would hold.
std::vector<std::string> linesOf(const TextList& list) {
    return {list.begin(), list.end()};
}

struct Split {
    const char* what;
    std::string text;
    TextList lines;
};

TEST(SplitLines, EachLineEndEndsOneLine) {
    const Split kCases[] = {
        {"empty text has no lines", "", {}},
        {"no line end", "a", {"a"}},
        {"CR LF", "a\r\nb", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"CR", "a\rb", {"a", "b"}},
        {"LF CR ends two lines", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF ends two lines", "a\r\r\nb", {"a", "", "b"}},
        {"one final line end adds nothing", "a\r\n", {"a"}},
        {"a second final line end adds one empty line", "a\r\n\r\n", {"a", ""}},
        {"a third adds two", "a\n\n\n", {"a", "", ""}},
        {"final CR", "a\r", {"a"}},
        {"final LF CR", "a\n\r", {"a", ""}},
        {"only a line end", "\r\n", {""}},
        {"only two line ends", "\n\n", {"", ""}},
        {"mixed ends", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"leading empty lines", "\r\n\r\na", {"", "", "a"}},
        {"blanks and tabs are kept", " a\t\r\n\t", {" a\t", "\t"}},
        {"NUL is no line end", "a\0b"s, {"a\0b"s}},
        {"Unicode line separators are no line ends", "a\u2028b\u0085c", {"a\u2028b\u0085c"}},
        {"form feed and vertical tab are no line ends", "a\fb\vc", {"a\fb\vc"}},
    };
    for (const Split& s : kCases) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(splitLines(s.text), s.lines);
    }
}

TEST(SplitLines, ManyLineEndsInARow) {
    const TextList crLf = splitLines(std::string(20000, '\n'));
    EXPECT_EQ(crLf.size(), 20000u);
    const TextList lfCr = splitLines("x" + std::string(5000, '\n') + std::string(5000, '\r'));
    EXPECT_EQ(lfCr.size(), 10000u);
    EXPECT_EQ(lfCr.front(), "x");
}

// The rule of splitLines written the plain way, byte by byte, to check the fast way against.
TextList splitByteByByte(std::string_view text) {
    TextList lines;
    std::string line;
    bool open = false;  // whether a line has begun since the last line end
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += text[i];
            open = true;
        }
    }
    if (open) {
        lines.push_back(line);
    }
    return lines;
}

TEST(SplitLines, AgreesWithTheByteByByteRuleWhereverLineEndsFall) {
    // Line ends at every place within and across sixteen-byte blocks, beside bytes one off a
    // line end, bytes from 0x80 on and NUL; mostly letters, so that many blocks hold no line end.
    const std::string kAlphabet = std::string(12, 'a') + "\r\n\x0c\x0e\x0b\x8d\x8a\xff"s + '\0';
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 48);
    for (int n = 0; n < 3000; ++n) {
        std::string text(length(random), 'a');
        for (char& c : text) {
            c = kAlphabet[pick(random)];
        }
        SCOPED_TRACE(::testing::PrintToString(text));
        ASSERT_EQ(splitLines(text), splitByteByByte(text));
    }
}

TEST(TextList, KeepsEachLineApartIncludingEmptyOnes) {
    TextList list = {"CGATS.17", "", "BEGIN_DATA"};
    list.push_back("1\tK0");
    EXPECT_EQ(list.emplace_back(""), "");
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(linesOf(list), (std::vector<std::string>{"CGATS.17", "", "BEGIN_DATA", "1\tK0", ""}));
    EXPECT_EQ(list.front(), "CGATS.17");
    EXPECT_EQ(list[2], "BEGIN_DATA");
    EXPECT_EQ(list.at(3), "1\tK0");
    EXPECT_THROW((void)list.at(5), std::out_of_range);
    EXPECT_EQ(list.end() - list.begin(), 5);
    EXPECT_TRUE(TextList{}.empty());
}

// Two character pointers are iterators too; taken as a range they would read between them.
static_assert(!std::is_constructible_v<TextList, const char*, const char*>);
static_assert(std::is_constructible_v<TextList, std::vector<std::string>::const_iterator,
                                      std::vector<std::string>::const_iterator>);

TEST(TextList, MadeFromTextAndLineEnds) {
    EXPECT_EQ(*TextList::fromLineEnds("abcd", {1, 1, 4}), (TextList{"a", "", "bcd"}));
    EXPECT_EQ(*TextList::fromLineEnds("", {}), TextList{});
    EXPECT_EQ(*TextList::fromLineEnds("", {0}), TextList{""});
    const struct {
        const char* what;
        std::string chars;
        std::vector<std::size_t> ends;
    } kMisfits[] = {
        {"the last line stops short of the text", "abcd", {1, 3}},
        {"a line runs past the text", "abcd", {1, 5}},
        {"an end before the one before it", "abcd", {3, 1, 4}},
        {"text without lines", "ab", {}},
    };
    for (const auto& m : kMisfits) {
        SCOPED_TRACE(m.what);
        const Result<TextList> made = TextList::fromLineEnds(m.chars, m.ends);
        ASSERT_FALSE(made);
        EXPECT_EQ(made.problem().reason(), "the line ends do not fit the text");
    }
}

TEST(TextList, EqualOnlyWithTheSameLines) {
    EXPECT_EQ((TextList{"ab", "c"}), (TextList{"ab", "c"}));
    EXPECT_NE((TextList{"ab", "c"}), (TextList{"a", "bc"}));  // same characters, split elsewhere
    EXPECT_NE((TextList{"ab", ""}), (TextList{"ab"}));
    EXPECT_NE((TextList{"ab"}), (TextList{"aB"}));
}

TEST(TextList, ChangesLinesInTheMiddleKeepingTheOthers) {
    const TextList start = {"zero", "one", "two", "three"};
    struct Change {
        const char* what;
        void (*change)(TextList&);
        std::vector<std::string> lines;
    };
    const Change kChanges[] = {
        {"erase one", [](TextList& l) { l.erase(l.begin() + 1); }, {"zero", "two", "three"}},
        {"erase a range",
         [](TextList& l) { l.erase(l.begin() + 1, l.begin() + 3); },
         {"zero", "three"}},
        {"erase nothing",
         [](TextList& l) { l.erase(l.begin() + 2, l.begin() + 2); },
         {"zero", "one", "two", "three"}},
        {"insert first",
         [](TextList& l) { l.insert(l.begin(), "new"); },
         {"new", "zero", "one", "two", "three"}},
        {"insert a range",
         [](TextList& l) {
             const TextList more = {"a", "b"};
             l.insert(l.begin() + 2, more.begin(), more.end());
         },
         {"zero", "one", "a", "b", "two", "three"}},
        {"replace with longer",
         [](TextList& l) { l.replace(1, "ONE!"); },
         {"zero", "ONE!", "two", "three"}},
        {"replace with empty", [](TextList& l) { l.replace(0, ""); }, {"", "one", "two", "three"}},
        {"replace with another line of itself",
         [](TextList& l) { l.replace(0, l[3]); },
         {"three", "one", "two", "three"}},
        {"push a line of itself",
         [](TextList& l) { l.push_back(l[1]); },
         {"zero", "one", "two", "three", "one"}},
        {"pop", [](TextList& l) { l.pop_back(); }, {"zero", "one", "two"}},
        {"shrink", [](TextList& l) { l.resize(1); }, {"zero"}},
        {"grow", [](TextList& l) { l.resize(5); }, {"zero", "one", "two", "three", ""}},
        {"clear", [](TextList& l) { l.clear(); }, {}},
    };
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.what);
        TextList list = start;
        c.change(list);
        EXPECT_EQ(linesOf(list), c.lines);
        list.push_back("after");  // the offsets still add up after the change
        EXPECT_EQ(list.back(), "after");
        EXPECT_EQ(list.size(), c.lines.size() + 1);
    }
}

}  // namespace
}  // namespace quendal
