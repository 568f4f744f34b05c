#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "platform/exact_decimal.h"

namespace quendal {
namespace {

// Every double has an exact decimal expansion of at most this many fractional digits.
constexpr int kExactFractionDigits = 1074;
constexpr int kMaxDoubleIntegerDigits = 309;
constexpr std::size_t kMaxUint64Digits = 20;
constexpr std::size_t kFixedTextBytes = 48;
constexpr std::uint64_t kDecimalBase = 10;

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

// Writes the last `count` digits of `number` backwards, so that they end just before `end`,
// and drops them from `number`; returns where they begin.
char* writeLastDigits(char* end, std::uint64_t& number, std::size_t count) {
    for (; count > 0; --count) {
        *--end = static_cast<char>('0' + number % kDecimalBase);
        number /= kDecimalBase;
    }
    return end;
}

// Appends the text of a value rounded at `decimals` decimals, given by its digits `scaled`
// (the value times 10^decimals): an optional minus sign, the integer digits (at least one),
// and the separator and fraction digits when there are decimals. Written backwards into a
// buffer first, so that it is appended in one piece; a separator too long for the buffer takes
// the slower way.
void appendScaled(std::string& out, bool negative, std::uint64_t scaled, int decimals,
                  std::string_view decimalSeparator) {
    const auto fractionLength = static_cast<std::size_t>(decimals);
    // A sign, the digits (with the leading zero, never more than 64 bits have) and the separator.
    char text[kFixedTextBytes];
    if (1 + kMaxUint64Digits + decimalSeparator.size() > sizeof text) {
        std::string digits = std::to_string(scaled);
        if (digits.size() <= fractionLength) {
            digits.insert(0, fractionLength + 1 - digits.size(), '0');
        }
        const std::size_t integerLength = digits.size() - fractionLength;
        out += negative ? "-" : "";
        out.append(digits, 0, integerLength);
        if (decimals > 0) {
            out += decimalSeparator;
            out.append(digits, integerLength);
        }
        return;
    }
    char* const end = std::end(text);
    char* at = end;
    if (decimals > 0) {
        at = writeLastDigits(at, scaled, fractionLength);
        for (auto c = decimalSeparator.rbegin(); c != decimalSeparator.rend(); ++c) {
            *--at = *c;  // mostly one byte: no call to copy it
        }
    }
    do {
        at = writeLastDigits(at, scaled, 1);
    } while (scaled != 0);
    if (negative) {
        *--at = '-';
    }
    out.append(at, static_cast<std::size_t>(end - at));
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

int patternDecimals(std::string_view pattern) {
    if (pattern == "0") {
        return 0;
    }
    if (pattern.size() < 3 || pattern.substr(0, 2) != "0." ||
        pattern.find_first_not_of('0', 2) != std::string_view::npos) {
        throw std::invalid_argument("unsupported number pattern");
    }
    return static_cast<int>(pattern.size() - 2);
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
    if (std::isnan(value)) {
        out += "NAN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
    } else if (std::uint64_t scaled = 0; roundScaled(std::fabs(value), decimals, scaled)) {
        appendScaled(out, value < 0 && scaled != 0, scaled, decimals, decimalSeparator);
    } else {
        appendRoundedLongWay(out, value, decimals, decimalSeparator);
    }
}

}  // namespace quendal
