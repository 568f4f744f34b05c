#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quendal {

/// Reads plain decimal text (ASCII digits with at most one full stop, no sign, no exponent, at
/// least one digit) to the nearest double, as a correctly rounding reader would. Nothing for
/// any other text, or for text with more digits than this short way handles (19).
std::optional<double> readShortDecimal(std::string_view text);

/// The most digits readShortDecimal takes: below 10^19 they fit in 64 bits.
inline constexpr std::size_t kMaxShortDigits = 19;

/// `digits` / 10^`fractionDigits` to the nearest double, when both are exact doubles (`digits`
/// up to 2^53, at most 22 fraction digits): the short way of readShortDecimal for a reader that
/// has gathered the digits itself. Nothing otherwise.
std::optional<double> exactQuotient(std::uint64_t digits, std::size_t fractionDigits);

/// A non-negative value rounded to a number of decimals: `integerPart` and then the `fraction`,
/// which has that many digits once padded with leading zeros.
struct RoundedDecimal {
    std::uint64_t integerPart = 0;
    std::uint64_t fraction = 0;

    bool isZero() const { return integerPart == 0 && fraction == 0; }
};

/// `magnitude` (not negative) rounded at `decimals` decimals on its exact decimal expansion,
/// halves away from zero, computed from its binary form without writing that expansion out.
/// Nothing where this short way does not reach: values from 2^53 on or below 2^-75, and more
/// than 19 decimals.
std::optional<RoundedDecimal> roundExactly(double magnitude, int decimals);

}  // namespace quendal
