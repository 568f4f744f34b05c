#include "curves/plain_row.h"

#include <cstddef>
#include <cstdint>

#include "curves/word_bytes.h"
#include "platform/exact_decimal.h"

namespace quendal {
namespace {

constexpr std::size_t kWordsBeforeReadings = 2;  // the sample number and name
constexpr std::size_t kReadingCount = 4;
constexpr std::uint64_t kDecimalBase = 10;

// Where the run of `kind` bytes from `at` ends; nullptr at a byte that needs decoding.
const char* endOfRun(const char* at, const char* end, ByteKind kind) {
    for (; at != end; ++at) {
        const ByteKind here = byteKind(*at);
        if (here != kind) {
            return here == ByteKind::Decode ? nullptr : at;
        }
    }
    return at;
}

// A plain number (digits with at most one full stop) read from the word at `at`.
struct PlainNumber {
    std::optional<double> value;  // nothing when the word is not plain
    const char* end = nullptr;    // where the word ends
};

PlainNumber readPlainNumber(const char* at, const char* end) {
    std::uint64_t digits = 0;  // wraps past 19 digits, and is then not used
    std::size_t digitCount = 0;
    std::size_t fractionDigits = 0;
    bool afterPoint = false;
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit < kDecimalBase) {
            digits = digits * kDecimalBase + digit;
            ++digitCount;
            fractionDigits += afterPoint ? 1 : 0;
        } else if (*at == '.' && !afterPoint) {
            afterPoint = true;
        } else if (byteKind(*at) == ByteKind::Separator) {
            break;
        } else {
            return {};  // a letter, a second full stop or a byte to decode
        }
    }
    if (digitCount == 0 || digitCount > kMaxShortDigits) {
        return {};
    }
    return {exactQuotient(digits, fractionDigits), at};
}

}  // namespace

std::optional<double> plainRowDensity(std::string_view row) {
    const char* at = row.data();
    const char* const end = at + row.size();
    for (std::size_t w = 0; w < kWordsBeforeReadings; ++w) {
        at = endOfRun(at, end, ByteKind::Separator);
        if (at == nullptr || at == end) {
            return std::nullopt;
        }
        at = endOfRun(at, end, ByteKind::WordCharacter);
        if (at == nullptr) {
            return std::nullopt;
        }
    }
    // Summed and divided as the general way does, so that both give the same double.
    long double sum = 0.0L;
    for (std::size_t k = 0; k < kReadingCount; ++k) {
        at = endOfRun(at, end, ByteKind::Separator);
        if (at == nullptr || at == end) {
            return std::nullopt;
        }
        const PlainNumber reading = readPlainNumber(at, end);
        if (!reading.value) {
            return std::nullopt;
        }
        sum += *reading.value;
        at = reading.end;
    }
    return static_cast<double>(sum / static_cast<long double>(kReadingCount));
}

}  // namespace quendal
