#include "curves/word_splitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace quendal {
namespace {

struct Split {
    const char* text;
    TextList words;
};

const Split kSplits[] = {
    {"1\tK0\t0.06\t0.07\t0.09\t1.20", {"1", "K0", "0.06", "0.07", "0.09", "1.20"}},
    {"-0.05", {"0.05"}},
    {"+1.5", {"1.5"}},
    {"1,25", {"1", "25"}},
    {"SAMPLE_ID", {"SAMPLE", "ID"}},
    {"1.5E3", {"1.5E3"}},
    {"1.5E-3", {"1.5E", "3"}},
    {"Cyan 50%", {"Cyan", "50"}},
    {"  \t lead and trail \t ", {"lead", "and", "trail"}},
    {"Größe\tЖёлтый\t漢字\t٣٤", {"Größe", "Жёлтый", "漢字", "٣٤"}},
    {"a·b", {"a", "b"}},
    {".", {"."}},
    {"", {}},
    {"\t \t", {}},
};

TEST(SplitTextIntoWords, KeepsRunsOfLettersDigitsAndFullStops) {
    for (const auto& c : kSplits) {
        TextList words;
        SplitTextIntoWords(c.text, words);
        EXPECT_EQ(words, c.words) << c.text;
    }
}

TEST(SplitTextIntoWords, ReplacesWhatTheListHeld) {
    TextList words = {"old", "words"};
    SplitTextIntoWords("new", words);
    EXPECT_EQ(words, TextList{"new"});
}

TEST(SplitTextIntoWords, SurvivesMalformedUtf8) {
    TextList words;
    SplitTextIntoWords(
        "0.5\xFF\xFE"
        "0.7\xC3",
        words);
    EXPECT_EQ(words, (TextList{"0.5", "0.7"}));
}

TEST(FirstWords, FindsTheWordsSplitTextIntoWordsFindsUpToWhatFits) {
    for (const auto& c : kSplits) {
        for (const std::size_t room : {0u, 1u, 3u, 10u}) {
            std::vector<std::string_view> words(room);
            const std::size_t found = firstWords(c.text, words);
            ASSERT_EQ(found, std::min(room, c.words.size())) << c.text << " room " << room;
            for (std::size_t i = 0; i < found; ++i) {
                EXPECT_EQ(words[i], c.words[i]) << c.text;
            }
        }
    }
}

TEST(FirstWords, SurvivesMalformedUtf8) {
    std::string_view words[3];
    ASSERT_EQ(firstWords("\xFF"
                         "0.5\xC3\xA4x\xE2\x82y",
                         words),
              2u);
    EXPECT_EQ(words[0], "0.5\xC3\xA4x");
    EXPECT_EQ(words[1], "y");
}

}  // namespace
}  // namespace quendal
