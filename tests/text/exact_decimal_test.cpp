#include "text/exact_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace quendal {
namespace {

// The test's own reading of what roundScaled must give: the whole decimal expansion of the
// double, rounded at `decimals` by hand, halves away from zero; its digits as one number.
std::uint64_t roundedByExpansion(double magnitude, int decimals) {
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
    return std::stoull(digits);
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

TEST(RoundScaled, RoundsHalvesAwayFromZero) {
    const struct {
        double value;
        int decimals;
        std::uint64_t scaled;
    } cases[] = {
        {0.0625, 3, 63},              // an exact half
        {26.0 / 256, 6, 101563},      // an exact half
        {0.0005, 3, 1},               // stored a little above the half
        {1.0005, 3, 1000},            // stored a little below the half
        {9.99951, 3, 10000},          // carries into the integer part
        {0.49999999999999994, 0, 0},  // the largest double below one half
        {2.5, 0, 3},
        {0.0, 6, 0},
        {255.0, 0, 255},
        {9007199254740991.0, 2, 900719925474099100},  // 2^53 - 1
        {0.1, 19, 1000000000000000056},
        {18446744073709.55, 6, 18446744073709550781u},  // just below 2^64
    };
    for (const auto& c : cases) {
        std::uint64_t scaled = 0;
        ASSERT_TRUE(roundScaled(c.value, c.decimals, scaled)) << c.value;
        EXPECT_EQ(scaled, c.scaled) << c.value;
    }
}

TEST(RoundScaled, LeavesWhatItCannotReachToTheLongerWay) {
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
        {18446744073709.56, 6},  // digits from 2^64 on
        {9007199254740991.0, 4},
    };
    for (const auto& c : cases) {
        constexpr std::uint64_t kUntouched = 12345;
        std::uint64_t scaled = kUntouched;
        EXPECT_FALSE(roundScaled(c.value, c.decimals, scaled)) << c.value;
        EXPECT_EQ(scaled, kUntouched) << c.value;
    }
}

TEST(RoundScaled, AgreesWithTheWholeExpansion) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> densities(0.0, 5.0);
    for (int i = 0; i < 20000; ++i) {
        // Densities, exact halves at the last kept digit, and the doubles either side of them.
        const int decimals = static_cast<int>(random() % 8);
        const double half = (static_cast<double>(random() % 100000) + 0.5) / std::pow(10, decimals);
        for (const double value : {densities(random), half, std::nextafter(half, 0.0),
                                   std::nextafter(half, 10.0), std::ldexp(1.0, -(i % 70))}) {
            std::uint64_t scaled = 0;
            ASSERT_TRUE(roundScaled(value, decimals, scaled)) << value;
            ASSERT_EQ(scaled, roundedByExpansion(value, decimals)) << value << " " << decimals;
        }
    }
}

}  // namespace
}  // namespace quendal
