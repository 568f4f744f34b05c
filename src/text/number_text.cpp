#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "text/exact_decimal.h"

namespace quendal {
namespace {

// Every double has an exact decimal expansion of at most this many fractional digits.
constexpr int kExactFractionDigits = 1074;
constexpr int kMaxDoubleIntegerDigits = 309;
constexpr std::size_t kMaxUint64Digits = 20;
constexpr std::uint64_t kDecimalBase = 10;
constexpr std::uint64_t kDigitPairCount = 100;

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos, std::string& into) {
    while (pos < text.size() && isAsciiDigit(text[pos])) {
        into.push_back(text[pos++]);
    }
    return pos;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The power of ten of the first significant digit, saturated; only its sign is used.
long long decimalMagnitude(const std::string& integerDigits, const std::string& fractionDigits,
                           const std::string& exponentDigits, bool negativeExponent) {
    constexpr long long kSaturated = 1'000'000'000;
    long long exponent = 0;
    for (const char c : exponentDigits) {
        exponent = std::min(exponent * 10 + (c - '0'), kSaturated);
    }
    if (negativeExponent) {
        exponent = -exponent;
    }
    const auto significant = integerDigits.find_first_not_of('0');
    if (significant != std::string::npos) {
        return exponent + static_cast<long long>(integerDigits.size() - significant) - 1;
    }
    const auto firstFraction = fractionDigits.find_first_not_of('0');
    if (firstFraction == std::string::npos) {
        return 0;  // zero never leaves the range
    }
    return exponent - static_cast<long long>(firstFraction) - 1;
}

// Rounds a string of digits at `keep` fractional digits, halves away from zero.
std::string roundDigits(const std::string& exact, int keep) {
    const std::size_t point = exact.find('.');
    std::string integerPart = exact.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
    fraction.resize(std::max<std::size_t>(fraction.size(), keep + 1), '0');
    const bool roundUp = fraction[keep] >= '5';
    std::string digits = integerPart + fraction.substr(0, keep);
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    return digits;
}

// "00" to "99", so that digits are written two at a time: each step then divides by 100, and
// a number of four digits waits on two divisions one after the other instead of four.
constexpr std::array<char, 2 * kDigitPairCount> kDigitPairs = [] {
    std::array<char, 2 * kDigitPairCount> pairs{};
    for (std::size_t n = 0; n < kDigitPairCount; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / kDecimalBase);
        pairs[2 * n + 1] = static_cast<char>('0' + n % kDecimalBase);
    }
    return pairs;
}();

// The number of decimal digits of `number`, one for zero; from its bit length, without a loop.
std::size_t decimalDigitCount(std::uint64_t number) {
    constexpr unsigned kLog10Of2Times4096 = 1233;  // log10(2) * 2^12, rounded up
    constexpr unsigned kShift = 12;
    const std::uint64_t atLeastOne = number | 1;  // the same count, and zero has one digit
    const auto guess = static_cast<std::size_t>(
        (static_cast<unsigned>(std::bit_width(atLeastOne)) * kLog10Of2Times4096) >> kShift);
    return guess + (atLeastOne >= kIntegerPowersOfTen[guess] ? 1 : 0);
}

// Writes the last two digits of `number` just before `end` and drops them from `number`.
char* writeLastPair(char* end, std::uint64_t& number) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (number % kDigitPairCount)], 2);
    number /= kDigitPairCount;
    return end;
}

// Writes the last digit of `number` just before `end` and drops it from `number`.
char* writeLastDigit(char* end, std::uint64_t& number) {
    *--end = static_cast<char>('0' + number % kDecimalBase);
    number /= kDecimalBase;
    return end;
}

// Beyond the short way: writes out the whole expansion and rounds that.
void appendRoundedLongWay(std::string& out, double value, int decimals,
                          std::string_view decimalSeparator) {
    char exact[kMaxDoubleIntegerDigits + kExactFractionDigits + 8];
    const auto result = std::to_chars(std::begin(exact), std::end(exact), std::fabs(value),
                                      std::chars_format::fixed, kExactFractionDigits);
    const std::string digits = roundDigits(std::string(exact, result.ptr), decimals);
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !allZero) {
        out += '-';
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    out.append(digits, 0, integerLength);
    if (decimals > 0) {
        out.append(decimalSeparator);
        out.append(digits, integerLength, std::string::npos);
    }
}

}  // namespace

char* writeFixed(char* out, double value, int decimals, std::string_view decimalSeparator) {
    std::uint64_t scaled = 0;  // the digits, the value times 10^decimals
    // A sign, the digits (with a leading zero, never more than 64 bits have) and the separator.
    if (1 + kMaxUint64Digits + decimalSeparator.size() > kShortFixedBytes ||
        !roundScaled(std::fabs(value), decimals, scaled)) {
        return nullptr;
    }
    const bool negative = value < 0 && scaled != 0;
    // Its length first, so that the digits are written straight where they belong, backwards.
    const auto fractionLength = static_cast<std::size_t>(decimals);
    const std::size_t digits = std::max(decimalDigitCount(scaled), fractionLength + 1);
    char* const end =
        out + (negative ? 1 : 0) + digits + (fractionLength > 0 ? decimalSeparator.size() : 0);
    char* at = end;
    if (fractionLength > 0) {
        std::size_t fractionLeft = fractionLength;
        for (; fractionLeft >= 2; fractionLeft -= 2) {
            at = writeLastPair(at, scaled);
        }
        if (fractionLeft == 1) {
            at = writeLastDigit(at, scaled);
        }
        for (auto c = decimalSeparator.rbegin(); c != decimalSeparator.rend(); ++c) {
            *--at = *c;  // mostly one byte: no call to copy it
        }
    }
    while (scaled >= kDigitPairCount) {
        at = writeLastPair(at, scaled);
    }
    at = scaled >= kDecimalBase ? writeLastPair(at, scaled) : writeLastDigit(at, scaled);
    if (negative) {
        *--at = '-';
    }
    return end;
}

std::optional<double> parseReal(std::string_view text, std::string_view decimalSeparator) {
    text = trimBlanks(text);
    if (decimalSeparator.size() == 1 && decimalSeparator.front() == '.') {
        if (const auto plain = readShortDecimal(text)) {
            return plain;  // as density files write readings
        }
    }
    std::size_t pos = 0;
    std::string canonical;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') {
            canonical.push_back('-');
        }
        ++pos;
    }
    std::string integerDigits;
    pos = skipDigits(text, pos, integerDigits);
    std::string fractionDigits;
    bool hasSeparator = false;
    if (!decimalSeparator.empty() &&
        text.substr(pos, decimalSeparator.size()) == decimalSeparator) {
        hasSeparator = true;
        pos = skipDigits(text, pos + decimalSeparator.size(), fractionDigits);
    }
    if (integerDigits.empty() && fractionDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    std::string exponentDigits;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        pos = skipDigits(text, pos, exponentDigits);
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    canonical += (integerDigits.empty() ? "0" : integerDigits) + "." + fractionDigits + "0";
    if (!exponentDigits.empty()) {
        canonical += std::string(negativeExponent ? "e-" : "e") + exponentDigits;
    }
    double value = 0.0;
    const char* first = canonical.data();
    const auto [end, error] = std::from_chars(first, first + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (decimalMagnitude(integerDigits, fractionDigits, exponentDigits, negativeExponent) < 0) {
            return 0.0;  // too small for a double
        }
        return std::nullopt;
    }
    if (error != std::errc() || end != first + canonical.size()) {
        return std::nullopt;
    }
    return value;
}

std::string formatReal(std::string_view pattern, double value, std::string_view decimalSeparator) {
    const int decimals = patternDecimals(pattern);
    std::string out;
    appendFixed(out, value, decimals, decimalSeparator);
    return out;
}

void appendFixed(std::string& out, double value, int decimals, std::string_view decimalSeparator) {
    char text[kShortFixedBytes];
    if (const char* end = writeFixed(std::begin(text), value, decimals, decimalSeparator)) {
        out.append(std::begin(text), static_cast<std::size_t>(end - std::begin(text)));
    } else if (std::isnan(value)) {
        out += "NAN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
    } else {
        appendRoundedLongWay(out, value, decimals, decimalSeparator);
    }
}

}  // namespace quendal
