#include "platform/exact_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace quendal {
namespace {

// The test's own reading of what roundExactly must give: the whole decimal expansion of the
// double, rounded at `decimals` by hand, halves away from zero.
RoundedDecimal roundedByExpansion(double magnitude, int decimals) {
    char text[2000];
    const auto end =
        std::to_chars(std::begin(text), std::end(text), magnitude, std::chars_format::fixed, 1074)
            .ptr;
    const std::string expansion(text, end);
    const std::size_t point = expansion.find('.');
    std::string digits = expansion.substr(0, point) + expansion.substr(point + 1, decimals);
    if (expansion[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        digits.insert(0, i == 0 ? "1" : "");
        if (i > 0) {
            ++digits[i - 1];
        }
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    return {std::stoull(digits.substr(0, integerDigits)),
            decimals == 0 ? 0 : std::stoull(digits.substr(integerDigits))};
}

TEST(ReadShortDecimal, ReadsPlainDecimalsAndRefusesEverythingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0.052", 0.052},
        {"1.20", 1.2},
        {"12", 12.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"0000000000000000001", 1.0},  // 19 digits
        {"9007199254740992", 9007199254740992.0},
        {"00000000000000000001", std::nullopt},  // 20 digits: the longer way
        {"9007199254740993", std::nullopt},      // beyond 2^53: the longer way
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.5E3", std::nullopt},
        {"1.5E", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readShortDecimal(c.text), c.value) << c.text;
    }
}

TEST(ReadShortDecimal, GivesTheNearestDouble) {
    std::mt19937_64 random(4);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(random() % 12);
        std::string text = std::to_string(random() % 100000000000000ULL);
        text.insert(text.size() - std::min<std::size_t>(text.size(), decimals), ".");
        double nearest = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), nearest);
        const auto read = readShortDecimal(text);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(*read, nearest) << text;
    }
}

TEST(RoundExactly, RoundsHalvesAwayFromZero) {
    const struct {
        double value;
        int decimals;
        RoundedDecimal rounded;
    } cases[] = {
        {0.0625, 3, {0, 63}},              // an exact half
        {26.0 / 256, 6, {0, 101563}},      // an exact half
        {0.0005, 3, {0, 1}},               // stored a little above the half
        {1.0005, 3, {1, 0}},               // stored a little below the half
        {9.99951, 3, {10, 0}},             // carries into the integer part
        {0.49999999999999994, 0, {0, 0}},  // the largest double below one half
        {2.5, 0, {3, 0}},
        {0.0, 6, {0, 0}},
        {255.0, 0, {255, 0}},
        {9007199254740991.0, 2, {9007199254740991, 0}},  // 2^53 - 1
        {0.1, 19, {0, 1000000000000000056}},
    };
    for (const auto& c : cases) {
        const auto rounded = roundExactly(c.value, c.decimals);
        ASSERT_TRUE(rounded.has_value()) << c.value;
        EXPECT_EQ(rounded->integerPart, c.rounded.integerPart) << c.value;
        EXPECT_EQ(rounded->fraction, c.rounded.fraction) << c.value;
    }
}

TEST(RoundExactly, LeavesWhatItCannotReachToTheLongerWay) {
    const struct {
        double value;
        int decimals;
    } cases[] = {
        {9007199254740992.0, 0},  // 2^53
        {1e300, 3},
        {std::ldexp(1.0, -76), 3},
        {std::numeric_limits<double>::denorm_min(), 6},
        {std::numeric_limits<double>::infinity(), 3},
        {std::numeric_limits<double>::quiet_NaN(), 3},
        {1.5, 20},
        {1.5, -1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(roundExactly(c.value, c.decimals).has_value()) << c.value;
    }
}

TEST(RoundExactly, AgreesWithTheWholeExpansion) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> densities(0.0, 5.0);
    for (int i = 0; i < 20000; ++i) {
        // Densities, exact halves at the last kept digit, and the doubles either side of them.
        const int decimals = static_cast<int>(random() % 8);
        const double half = (static_cast<double>(random() % 100000) + 0.5) / std::pow(10, decimals);
        for (const double value : {densities(random), half, std::nextafter(half, 0.0),
                                   std::nextafter(half, 10.0), std::ldexp(1.0, -(i % 70))}) {
            const auto rounded = roundExactly(value, decimals);
            ASSERT_TRUE(rounded.has_value()) << value;
            const RoundedDecimal expected = roundedByExpansion(value, decimals);
            ASSERT_EQ(rounded->integerPart, expected.integerPart) << value << " " << decimals;
            ASSERT_EQ(rounded->fraction, expected.fraction) << value << " " << decimals;
        }
    }
}

}  // namespace
}  // namespace quendal
