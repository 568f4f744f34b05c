#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quendal {

/// The most digits a plain decimal may have: below 10^19 they fit in 64 bits.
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

/// The most bytes a plain decimal may have: its digits and a full stop.
inline constexpr std::size_t kMaxPlainDecimalBytes = kMaxShortDigits + 1;

/// Reads the plain decimal that starts at `first`: ASCII digits with at most one full stop, at
/// least one digit and at most kMaxShortDigits, no sign, no exponent. Stops at the first byte
/// that is neither a digit nor the first full stop, which the caller must have put after the
/// text, and returns where it stopped; what stands there is the caller's to judge. Puts the
/// nearest double in `value`, as a correctly rounding reader would. Returns nullptr, leaving
/// `value` alone, when no digit starts there, when there are too many, or when the digits pass
/// 2^53 (the longer way then reads them). The one reader of plain decimals: inline, and with no
/// end to watch, as rows call it for every reading.
inline const char* readPlainDecimal(const char* first, double& value) {
    constexpr std::uint64_t kDecimalBase = 10;
    // Numbers of this many digits are below 2^53, so the quotient needs no check.
    constexpr std::size_t kAlwaysExactDigits = 15;
    constexpr std::uint64_t kExactDoubleLimit = std::uint64_t{1} << 53;
    static_assert(kMaxShortDigits < kExactPowersOfTen.size());
    std::uint64_t digits = 0;  // wraps past 19 digits, and is then not used
    const auto readDigits = [&digits](const char* at) {
        for (;; ++at) {
            const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
            if (digit >= kDecimalBase) {
                return at;
            }
            digits = digits * kDecimalBase + digit;
        }
    };
    const char* end = readDigits(first);
    std::size_t digitCount = static_cast<std::size_t>(end - first);
    std::size_t fractionDigits = 0;
    if (*end == '.') {
        const char* const fraction = end + 1;
        end = readDigits(fraction);
        fractionDigits = static_cast<std::size_t>(end - fraction);
        digitCount += fractionDigits;
    }
    if (digitCount == 0 || digitCount > kMaxShortDigits) {
        return nullptr;
    }
    if (digitCount <= kAlwaysExactDigits) {
        // Converted as signed, which it fits, as that takes one instruction. Both operands are
        // exact and the division rounds correctly: the quotient is the nearest double.
        value = static_cast<double>(static_cast<std::int64_t>(digits)) /
                kExactPowersOfTen[fractionDigits];
        return end;
    }
    if (digits > kExactDoubleLimit) {
        return nullptr;
    }
    value = static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
    return end;
}

/// `text` read by readPlainDecimal when the whole of it is one plain decimal; nothing otherwise.
std::optional<double> readShortDecimal(std::string_view text);

/// `magnitude` (not negative) times 10^`decimals`, rounded to a whole number on its exact
/// decimal expansion, halves away from zero: the digits of `magnitude` rounded at `decimals`
/// decimals, into `scaled`. Computed from its binary form without writing that expansion out.
/// False, and `scaled` left alone, where this short way does not reach: values from 2^53 on or
/// below 2^-75, more than 19 decimals, and results from 2^64 on.
bool roundScaled(double magnitude, int decimals, std::uint64_t& scaled);

}  // namespace quendal
