#include "text/exact_decimal.h"

#include <array>
#include <bit>
#include <cstring>

namespace quendal {
namespace {

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075;  // exponent field of 1.0 plus the mantissa bits
constexpr std::uint64_t kExponentMask = 0x7FF;

}  // namespace

std::optional<double> readShortDecimal(std::string_view text) {
    if (text.empty() || text.size() > kMaxPlainDecimalBytes) {
        return std::nullopt;
    }
    // Copied so that a byte no number holds ends it, as readPlainDecimal needs.
    char copy[kMaxPlainDecimalBytes + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    double value = 0.0;
    if (readPlainDecimal(copy, value) != copy + text.size()) {
        return std::nullopt;
    }
    return value;
}

#ifdef __SIZEOF_INT128__
__extension__ using Wide = unsigned __int128;
constexpr int kWideBits = 128;

// Answers through a bool and an out value, not an optional: GCC hands an optional back through
// memory, byte by byte, and the caller then waits on it.
bool roundScaled(double magnitude, int decimals, std::uint64_t& scaled) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    if (bits == 0 && decimals >= 0 && decimals <= static_cast<int>(kMaxShortDigits)) {
        scaled = 0;
        return true;
    }
    const auto exponentField = static_cast<int>((bits >> kMantissaBits) & kExponentMask);
    // A normal double is exactly mantissa * 2^-shift.
    const int shift = kExponentBias - exponentField;
    if (decimals < 0 || decimals > static_cast<int>(kMaxShortDigits) || exponentField == 0 ||
        shift < 0 || shift >= kWideBits) {
        return false;
    }
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << kMantissaBits) - 1)) | (std::uint64_t{1} << kMantissaBits);
    // mantissa * 10^decimals < 2^53 * 2^64 fits; shifting it right by `shift` gives the value
    // times 10^decimals, and the highest bit shifted out says whether what is dropped reaches
    // one half.
    const Wide product = Wide{mantissa} * kIntegerPowersOfTen[static_cast<std::size_t>(decimals)];
    Wide rounded = product >> shift;
    if (shift > 0) {
        // Added, not tested: whether a number rounds up is as good as random, and a branch on
        // it would be mispredicted every other time.
        rounded += (product >> (shift - 1)) & 1;
    }
    if (rounded >> (kWideBits / 2) != 0) {
        return false;
    }
    scaled = static_cast<std::uint64_t>(rounded);
    return true;
}
#else
bool roundScaled(double /*magnitude*/, int /*decimals*/, std::uint64_t& /*scaled*/) {
    return false;
}
#endif

}  // namespace quendal
