#include "curves/word_splitter.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(SplitTextIntoWords, KeepsRunsOfLettersDigitsAndFullStops) {
    const struct {
        const char* text;
        TextList words;
    } cases[] = {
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
    for (const auto& c : cases) {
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

}  // namespace
}  // namespace quendal
