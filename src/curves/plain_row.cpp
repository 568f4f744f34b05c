#include "curves/plain_row.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "curves/word_bytes.h"
#include "text/exact_decimal.h"

namespace quendal {
namespace {

constexpr std::size_t kWordsBeforeReadings = 2;  // the sample number and name
constexpr std::size_t kReadingCount = 4;
constexpr std::uint64_t kDecimalBase = 10;
// Numbers of this many digits are below 2^53, and their decimals index kExactPowersOfTen.
constexpr std::size_t kAlwaysExactDigits = 15;
static_assert(kAlwaysExactDigits < kExactPowersOfTen.size());

// Rows up to this long are copied and read here; longer ones are left to the general way.
constexpr std::size_t kMaxPlainRowBytes = 255;
// Ends the copy: a byte of no UTF-8 text whose kind (Decode) stops every loop below, so that
// none of them has to look out for the row's end as well.
constexpr char kEndMark = '\xFF';
static_assert(kByteKinds[static_cast<unsigned char>(kEndMark)] == ByteKind::Decode);

// Where the run of `kind` bytes from `at` ends.
const char* endOfRun(const char* at, ByteKind kind) {
    while (byteKind(*at) == kind) {
        ++at;
    }
    return at;
}

// Where the run of digits from `at` ends; adds them to `digits`.
const char* readDigits(const char* at, std::uint64_t& digits) {
    for (;; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit >= kDecimalBase) {
            return at;
        }
        digits = digits * kDecimalBase + digit;
    }
}

// Reads the plain number (digits with at most one full stop) that starts at `at` into `value`
// and returns where its word ends; nothing when the word is no plain number.
const char* readPlainNumber(const char* at, const char* end, double& value) {
    std::uint64_t digits = 0;  // wraps past 19 digits, and is then not used
    const char* wordEnd = readDigits(at, digits);
    std::size_t digitCount = static_cast<std::size_t>(wordEnd - at);
    std::size_t fractionDigits = 0;
    if (*wordEnd == '.') {
        const char* const fraction = wordEnd + 1;
        wordEnd = readDigits(fraction, digits);
        fractionDigits = static_cast<std::size_t>(wordEnd - fraction);
        digitCount += fractionDigits;
    }
    // A letter, a second full stop or a byte to decode makes the word no plain number.
    if (byteKind(*wordEnd) != ByteKind::Separator && wordEnd != end) {
        return nullptr;
    }
    if (digitCount == 0 || digitCount > kMaxShortDigits) {
        return nullptr;
    }
    if (digitCount <= kAlwaysExactDigits) {
        // Below 2^53 with at most 15 decimals: exactQuotient's conditions hold without checks.
        // Converted as signed, which it fits, as that takes one instruction.
        value = static_cast<double>(static_cast<std::int64_t>(digits)) /
                kExactPowersOfTen[fractionDigits];
        return wordEnd;
    }
    const auto exact = exactQuotient(digits, fractionDigits);
    if (!exact) {
        return nullptr;
    }
    value = *exact;
    return wordEnd;
}

// The row from `at` to `end`, where kEndMark stands.
bool readMarkedRow(const char* at, const char* end, double& density) {
    for (std::size_t w = 0; w < kWordsBeforeReadings; ++w) {
        at = endOfRun(at, ByteKind::Separator);
        if (byteKind(*at) == ByteKind::Decode) {
            return false;  // the row's end, or a byte to decode
        }
        at = endOfRun(at, ByteKind::WordCharacter);
    }
    // Kept apart and summed at the end: adding each in long double as it is read would pass it
    // through memory between the two kinds of floating-point register every time.
    std::array<double, kReadingCount> readings{};
    for (double& reading : readings) {
        // A byte to decode, or the row's end, is no plain number either.
        at = readPlainNumber(endOfRun(at, ByteKind::Separator), end, reading);
        if (at == nullptr) {
            return false;
        }
    }
    // Summed and divided as the general way does, so that both give the same double.
    long double sum = 0.0L;
    for (const double reading : readings) {
        sum += reading;
    }
    density = static_cast<double>(sum / static_cast<long double>(kReadingCount));
    return true;
}

}  // namespace

bool plainRowDensity(std::string_view row, double& density) {
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (row.empty() || row.size() > kMaxPlainRowBytes) {
        return false;
    }
    char copy[kMaxPlainRowBytes + 1];
    std::memcpy(copy, row.data(), row.size());
    copy[row.size()] = kEndMark;
    return readMarkedRow(copy, copy + row.size(), density);
}

}  // namespace quendal
