#pragma once

#include <array>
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

/// Powers of ten that doubles hold exactly: 10^0 ... 10^22.
inline constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// Powers of ten that fit in 64 bits: 10^0 ... 10^19.
inline constexpr std::array<std::uint64_t, kMaxShortDigits + 1> kIntegerPowersOfTen = [] {
    std::array<std::uint64_t, kMaxShortDigits + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

/// `digits` / 10^`fractionDigits` to the nearest double, when both are exact doubles (`digits`
/// up to 2^53, at most 22 fraction digits): the short way of readShortDecimal for a reader that
/// has gathered the digits itself. Nothing otherwise. Inline: readers call it for every number.
inline std::optional<double> exactQuotient(std::uint64_t digits, std::size_t fractionDigits) {
    constexpr std::uint64_t kExactDoubleLimit = std::uint64_t{1} << 53;
    if (digits <= kExactDoubleLimit && fractionDigits < kExactPowersOfTen.size()) {
        // Both operands are exact and the division rounds correctly, so the quotient is the
        // double nearest to the decimal number.
        return static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
    }
    return std::nullopt;
}

/// `magnitude` (not negative) times 10^`decimals`, rounded to a whole number on its exact
/// decimal expansion, halves away from zero: the digits of `magnitude` rounded at `decimals`
/// decimals, into `scaled`. Computed from its binary form without writing that expansion out.
/// False, and `scaled` left alone, where this short way does not reach: values from 2^53 on or
/// below 2^-75, more than 19 decimals, and results from 2^64 on. (Not an optional: GCC hands
/// one back through memory, byte by byte, and the caller then waits on it.)
bool roundScaled(double magnitude, int decimals, std::uint64_t& scaled);

}  // namespace quendal
