#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quendal {

/// Reads a real written with ASCII digits, `decimalSeparator`, an optional sign and an optional
/// exponent. No thousands separators. An exponent letter without digits is ignored ("1.5E" is 1.5)
/// and a lone separator reads as 0. Returns nothing for anything else, or a value too large for a
/// double; a value too small for one reads as 0.
std::optional<double> parseReal(std::string_view text, std::string_view decimalSeparator);

/// Whether `pattern` is a number pattern formatReal takes: "0", or "0." followed by zeros. Each
/// pattern is checked where it is written: static_assert(isNumberPattern(kMyPattern)).
constexpr bool isNumberPattern(std::string_view pattern) {
    return pattern == "0" || (pattern.size() >= 3 && pattern.substr(0, 2) == "0." &&
                              pattern.find_first_not_of('0', 2) == std::string_view::npos);
}

/// The number of decimals a number pattern asks for: the zeros after its separator.
constexpr int patternDecimals(std::string_view pattern) {
    const std::size_t separator = pattern.find('.');
    return separator == std::string_view::npos ? 0
                                               : static_cast<int>(pattern.size() - separator - 1);
}

/// Formats `value` by a number pattern (isNumberPattern): at least one digit before the
/// separator, exactly as many after it as the pattern has. Rounds the exact decimal expansion of
/// the double, halves away from zero.
std::string formatReal(std::string_view pattern, double value, std::string_view decimalSeparator);

/// The room writeFixed may need from where it writes.
inline constexpr std::size_t kShortFixedBytes = 48;

/// Writes what appendFixed appends at `out` (which must have kShortFixedBytes bytes of room)
/// and returns where it ends: the short way, for text built from many numbers, written where
/// it is kept. Returns nullptr, having written nothing, where only appendFixed's longer way
/// reaches: a value that is not finite or whose digits reach 2^64, more than 19 decimals, or a
/// separator of more than 27 bytes.
char* writeFixed(char* out, double value, int decimals, std::string_view decimalSeparator);

/// Appends to `out` what formatReal writes for a pattern of `decimals` decimals: for text built
/// from many numbers, without a string per number.
void appendFixed(std::string& out, double value, int decimals, std::string_view decimalSeparator);

}  // namespace quendal
