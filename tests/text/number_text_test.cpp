#include "text/number_text.h"
#include "support/plain_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace quendal {
namespace {

struct Reading {
    const char* what;
    std::string text;
    std::string separator;
    double value;
};

TEST(ParseReal, ReadsWhatDensityWordsAndLocalesWrite) {
    const Reading kReadings[] = {
        {"plain reading", "0.06", ".", 0.06},
        {"integer", "255", ".", 255.0},
        {"leading plus", "+1.5", ".", 1.5},
        {"leading minus", "-0.01", ".", -0.01},
        {"no integer digits", ".5", ".", 0.5},
        {"no fraction digits", "2.", ".", 2.0},
        {"lone separator", ".", ".", 0.0},
        {"exponent", "1.5E3", ".", 1500.0},
        {"lower-case negative exponent", "1.5e-3", ".", 0.0015},
        {"signed positive exponent", "2E+2", ".", 200.0},
        {"exponent letter without digits", "1.5E", ".", 1.5},
        {"exponent letter and sign without digits", "1.5e-", ".", 1.5},
        {"comma separator", "1,25", ",", 1.25},
        {"multi-byte separator (Arabic)", "1\u066B25", "\u066B", 1.25},
        {"correctly rounded, not accumulated", "0.1", ".", 0.1},
        {"largest double", "1.7976931348623157e308", ".", DBL_MAX},
        {"smallest normal double", "2.2250738585072014E-308", ".", DBL_MIN},
        {"smallest subnormal double", "4.9406564584124654e-324", ".",
         std::numeric_limits<double>::denorm_min()},
        {"too small for a double", "1e-999", ".", 0.0},
        {"hugely too small", "1e-99999999999999999999", ".", 0.0},
        {"many leading zeros", std::string(400, '0') + "1.5", ".", 1.5},
        {"many fraction digits", "0." + std::string(5000, '3'), ".", 1.0 / 3.0},
        {"many integer digits with a scaling exponent", "1" + std::string(400, '0') + "e-400", ".",
         1.0},
        {"blanks around", " \t0.5\t ", ".", 0.5},
    };
    for (const Reading& r : kReadings) {
        SCOPED_TRACE(r.what);
        const auto value = parseReal(r.text, r.separator);
        ASSERT_TRUE(value.has_value()) << r.text.substr(0, 60);
        EXPECT_EQ(*value, r.value);
    }
}

TEST(ParseReal, RefusesWhatIsNotANumberOrTooLarge) {
    const Reading kRefused[] = {
        {"empty", "", ".", 0},
        {"blank only", " ", ".", 0},
        {"letters", "abc", ".", 0},
        {"two separators", "1.2.3", ".", 0},
        {"exponent without a mantissa", "E5", ".", 0},
        {"full stop under a comma locale", "0.06", ",", 0},
        {"comma under a full-stop locale", "1,25", ".", 0},
        {"thousands separator", "1,000.5", ".", 0},
        {"sign alone", "-", ".", 0},
        {"two signs", "--1", ".", 0},
        {"sign after the digits", "1-", ".", 0},
        {"blank inside", "1 5", ".", 0},
        {"trailing letter", "1.5x", ".", 0},
        {"hexadecimal", "0x10", ".", 0},
        {"infinity word", "inf", ".", 0},
        {"not-a-number word", "nan", ".", 0},
        {"non-ASCII digits", "\u0661.\u0662", ".", 0},
        {"fullwidth digits", "\uFF11", ".", 0},
        {"too large for a double", "1e999", ".", 0},
        {"hugely too large", "1e99999999999999999999", ".", 0},
        {"just above the largest double", "1.8e308", ".", 0},
        {"too many integer digits", "1" + std::string(400, '0'), ".", 0},
        {"too many integer digits for a small exponent", "1" + std::string(400, '0') + "e-10", ".",
         0},
    };
    for (const Reading& r : kRefused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(parseReal(r.text, r.separator).has_value()) << r.text.substr(0, 60);
    }
}

// A value below the smallest double reads as 0 however it is written, not only with a
// negative exponent.
TEST(ParseReal, TooSmallWithoutANegativeExponentReadsZero) {
    const std::string kTiny[] = {
        "0." + std::string(400, '0') + "1",
        "1" + std::string(400, '0') + "e-800",
    };
    for (const std::string& text : kTiny) {
        const auto value = parseReal(text, ".");
        ASSERT_TRUE(value.has_value()) << text.substr(0, 60);
        EXPECT_EQ(*value, 0.0);
    }
}

struct Formatted {
    const char* what;
    const char* pattern;
    double value;
    const char* separator;
    const char* text;
};

const Formatted kFormatted[] = {
    {"half at the third decimal rounds up", "0.000", 0.0625, ".", "0.063"},
    {"26/256 is exactly a half at the sixth decimal", "0.000000", 26.0 / 256, ".", "0.101563"},
    {"1/256", "0.000000", 1.0 / 256, ".", "0.003906"},
    {"0.0005 is stored a little above the half", "0.000", 0.0005, ".", "0.001"},
    {"1.0005 is stored a little below the half", "0.000", 1.0005, ".", "1.000"},
    {"9.9995 is stored a little below the half", "0.000", 9.9995, ".", "9.999"},
    {"0.9999995 is stored a little above the half", "0.000000", 0.9999995, ".", "1.000000"},
    {"largest double below one half", "0", 0.49999999999999994, ".", "0"},
    {"carry through every digit", "0.000", 9.99951, ".", "10.000"},
    {"carry into a new integer digit", "0", 99.5, ".", "100"},
    {"half to an integer", "0", 2.5, ".", "3"},
    {"negative half", "0.000", -0.0625, ".", "-0.063"},
    {"negative half to an integer", "0", -0.5, ".", "-1"},
    {"negative rounding to zero has no sign", "0.000", -0.0004, ".", "0.000"},
    {"negative zero has no sign", "0.000", -0.0, ".", "0.000"},
    {"zero", "0.000000", 0.0, ".", "0.000000"},
    {"device value", "0", 255.0, ".", "255"},
    {"no thousands separators", "0.000", 1234567.25, ".", "1234567.250"},
    {"no exponent form", "0.00", 1e21, ".", "1000000000000000000000.00"},
    {"digits just below 2^64", "0.000000", 18446744073709.55, ".", "18446744073709.550781"},
    {"digits beyond 64 bits", "0.000000", 123456789012345.5, ".", "123456789012345.500000"},
    {"smallest subnormal", "0.000000", 4.9406564584124654e-324, ".", "0.000000"},
    {"comma separator", "0.000", 0.0625, ",", "0,063"},
    {"multi-byte separator", "0.000", 1.5, "\u066B", "1\u066B500"},
    {"separator too long for the short buffer", "0.000", -0.0625, "<-------- 28 bytes -------->",
     "-0<-------- 28 bytes -------->063"},
    {"long separator and integer digits", "0.0", 1234.25, "<-------- 28 bytes -------->",
     "1234<-------- 28 bytes -------->3"},
    {"pattern without decimals takes no separator", "0", 1.5, ",", "2"},
    {"not a number", "0.000", std::nan(""), ".", "NAN"},
    {"infinity", "0.000", HUGE_VAL, ".", "INF"},
    {"minus infinity", "0.000", -HUGE_VAL, ".", "-INF"},
};

TEST(FormatReal, RoundsTheExactExpansionHalvesAwayFromZero) {
    for (const Formatted& f : kFormatted) {
        SCOPED_TRACE(f.what);
        EXPECT_EQ(formatReal(f.pattern, f.value, f.separator), f.text);
    }
}

TEST(AppendFixed, AppendsWhatFormatRealWrites) {
    for (const Formatted& f : kFormatted) {
        SCOPED_TRACE(f.what);
        std::string text = "density ";
        appendFixed(text, f.value, patternDecimals(f.pattern), f.separator);
        EXPECT_EQ(text, std::string("density ") + f.text);
    }
}

TEST(FormatReal, EveryDigitAtEveryPowerOfTen) {
    // Either side of each power of ten the digit count changes: nothing may be dropped or
    // padded there, with or without decimals, up to 19 digits in all.
    std::uint64_t power = 1;
    for (int k = 0; k <= 15; ++k, power *= 10) {
        for (const std::uint64_t n : {power - 1, power, power + 1}) {
            SCOPED_TRACE(n);
            const auto value = static_cast<double>(n);
            EXPECT_EQ(formatReal("0", value, "."), std::to_string(n));
            EXPECT_EQ(formatReal("0.000", value, "."), std::to_string(n) + ".000");
            // n / 1000 as a double lies well within half a thousandth of the decimal n / 1000.
            const std::string thousandths = std::to_string(n % 1000);
            EXPECT_EQ(formatReal("0.000", value / 1000, ","),
                      std::to_string(n / 1000) + "," + std::string(3 - thousandths.size(), '0') +
                          thousandths);
        }
    }
    EXPECT_EQ(formatReal("0.000", 9007199254740991.0, "."), "9007199254740991.000");
    EXPECT_EQ(formatReal("0.000", 0.001, "."), "0.001");
    EXPECT_EQ(formatReal("0.000", 0.0999, "."), "0.100");
}

TEST(FormatReal, DiffersFromPrintfWhereTheHalfIsExact) {
    // printf (and to_chars) round exact halves to even; the curves file rounds them away from
    // zero.
    EXPECT_EQ(test::plainFixed(0.0625, 3), "0.062");
    EXPECT_EQ(formatReal("0.000", 0.0625, "."), "0.063");
    EXPECT_EQ(test::plainFixed(26.0 / 256, 6), "0.101562");
    EXPECT_EQ(formatReal("0.000000", 26.0 / 256, "."), "0.101563");
}

TEST(FormatReal, ExtremesKeepEveryDigit) {
    const std::string largest = formatReal("0.000", DBL_MAX, ".");
    EXPECT_EQ(largest.size(), 309u + 4u);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
    EXPECT_EQ(largest.substr(309), ".000");
    EXPECT_EQ(parseReal(largest, "."), DBL_MAX);

    // 2^-1074 has 1074 decimals, the last a 5: all of them fit and read back exactly.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::string exact = formatReal("0." + std::string(1074, '0'), tiny, ".");
    ASSERT_EQ(exact.size(), 2u + 1074u);
    EXPECT_EQ(exact.back(), '5');
    EXPECT_EQ(parseReal(exact, "."), tiny);
}

TEST(FormatReal, ReadsBackWithinHalfTheLastDigit) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> densities(0.0, 5.0);
    for (int i = 0; i < 2000; ++i) {
        const double value = densities(random);
        for (const auto& [pattern, half] :
             {std::pair{"0.000", 5e-4}, std::pair{"0.000000", 5e-7}}) {
            const std::string text = formatReal(pattern, value, ",");
            const auto back = parseReal(text, ",");
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_LE(std::fabs(*back - value), half + 1e-12) << value << " -> " << text;
        }
    }
}

TEST(NumberPattern, OnlyAZeroAndZerosAfterTheSeparatorArePatterns) {
    static_assert(isNumberPattern("0") && isNumberPattern("0.0") && isNumberPattern("0.000000"));
    static_assert(patternDecimals("0") == 0 && patternDecimals("0.000") == 3);
    const char* kPatterns[] = {"",     "0.",     "#",      "#.000", "0.00#", "00.0",     "0,000",
                               ".000", "0.000 ", " 0.000", "0.0.0", "1.000", "0.000E+00"};
    for (const char* pattern : kPatterns) {
        EXPECT_FALSE(isNumberPattern(pattern)) << pattern;
    }
}

}  // namespace
}  // namespace quendal
