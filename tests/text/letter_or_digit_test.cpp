#include "text/letter_or_digit.h"

#include <gtest/gtest.h>

#include <cctype>

#include "text/unicode.h"

namespace quendal {
namespace {

struct Character {
    const char* what;
    char32_t c;
};

TEST(LetterOrDigit, LettersAndDigitsOfAnyScriptAreWordCharacters) {
    const Character kWordCharacters[] = {
        {"Latin small e acute", U'é'},
        {"Latin sharp s", U'ß'},
        {"feminine ordinal indicator (a letter)", U'ª'},
        {"Cyrillic Zhe", U'Ж'},
        {"Greek alpha", U'α'},
        {"Arabic-Indic digit three", U'٣'},
        {"Devanagari digit five", U'५'},
        {"Hebrew alef", U'א'},
        {"CJK ideograph", U'漢'},
        {"Hiragana a", U'あ'},
        {"fullwidth Latin A", U'Ａ'},
        {"fullwidth digit 7", U'７'},
        {"CJK ideograph outside the basic plane", U'𠀀'},
    };
    for (const Character& ch : kWordCharacters) {
        SCOPED_TRACE(ch.what);
        EXPECT_TRUE(isLetterOrDigit(ch.c));
    }
}

TEST(LetterOrDigit, PunctuationSymbolsAndSpacesSeparateWords) {
    const Character kSeparators[] = {
        {"underscore", U'_'},
        {"percent sign", U'%'},
        {"hyphen-minus", U'-'},
        {"plus sign", U'+'},
        {"comma", U','},
        {"full stop (the splitter adds it itself)", U'.'},
        {"tab", U'\t'},
        {"blank", U' '},
        {"no-break space", U'\u00A0'},
        {"middle dot", U'·'},
        {"multiplication sign", U'×'},
        {"division sign", U'÷'},
        {"Arabic decimal separator", U'\u066B'},
        {"ideographic full stop", U'。'},
        {"line separator", U'\u2028'},
        {"emoji", U'😀'},
        {"replacement character (what invalid bytes become)", kReplacementCharacter},
        {"NUL", U'\0'},
        {"beyond the last code point", char32_t{0x110000}},
    };
    for (const Character& ch : kSeparators) {
        SCOPED_TRACE(ch.what);
        EXPECT_FALSE(isLetterOrDigit(ch.c));
    }
}

TEST(LetterOrDigit, AsciiAgreesWithTheCLocale) {
    for (char32_t c = 0; c < 0x80; ++c) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(isLetterOrDigit(c), std::isalnum(static_cast<int>(c)) != 0);
    }
}

TEST(LetterOrDigit, LatinOneLettersAreWordCharactersButTheTwoSignsAmongThemAreNot) {
    // U+00C0 to U+00FF are all letters except the multiplication and division signs; a range
    // table that is off by one at either end shows here.
    for (char32_t c = 0xC0; c <= 0xFF; ++c) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(isLetterOrDigit(c), c != 0xD7 && c != 0xF7);
    }
}

}  // namespace
}  // namespace quendal
