#include "curves/plain_row.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "curves/word_bytes.h"
#include "platform/exact_decimal.h"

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

// A plain number (digits with at most one full stop) read from the word at `at`.
struct PlainNumber {
    std::optional<double> value;  // nothing when the word is not plain
    const char* end = nullptr;    // where the word ends
};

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

PlainNumber readPlainNumber(const char* at, const char* end) {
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
        return {};
    }
    if (digitCount == 0 || digitCount > kMaxShortDigits) {
        return {};
    }
    if (digitCount <= kAlwaysExactDigits) {
        // Below 2^53 with at most 15 decimals: exactQuotient's conditions hold without checks.
        // Converted as signed, which it fits, as that takes one instruction.
        const auto exact = static_cast<double>(static_cast<std::int64_t>(digits));
        return {exact / kExactPowersOfTen[fractionDigits], wordEnd};
    }
    return {exactQuotient(digits, fractionDigits), wordEnd};
}

// The row from `at` to `end`, where kEndMark stands.
std::optional<double> markedRowDensity(const char* at, const char* end) {
    for (std::size_t w = 0; w < kWordsBeforeReadings; ++w) {
        at = endOfRun(at, ByteKind::Separator);
        if (byteKind(*at) == ByteKind::Decode) {
            return std::nullopt;  // the row's end, or a byte to decode
        }
        at = endOfRun(at, ByteKind::WordCharacter);
    }
    // Summed and divided as the general way does, so that both give the same double.
    long double sum = 0.0L;
    for (std::size_t k = 0; k < kReadingCount; ++k) {
        // A byte to decode, or the row's end, is no plain number either.
        at = endOfRun(at, ByteKind::Separator);
        const PlainNumber reading = readPlainNumber(at, end);
        if (!reading.value) {
            return std::nullopt;
        }
        sum += *reading.value;
        at = reading.end;
    }
    return static_cast<double>(sum / static_cast<long double>(kReadingCount));
}

}  // namespace

std::optional<double> plainRowDensity(std::string_view row) {
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (row.empty() || row.size() > kMaxPlainRowBytes) {
        return std::nullopt;
    }
    char copy[kMaxPlainRowBytes + 1];
    std::memcpy(copy, row.data(), row.size());
    copy[row.size()] = kEndMark;
    return markedRowDensity(copy, copy + row.size());
}

}  // namespace quendal
