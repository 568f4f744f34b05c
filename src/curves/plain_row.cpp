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

// Moves `pos` past the run of `kind` bytes it is at; false at a byte that needs decoding.
bool skipRun(std::string_view row, std::size_t& pos, ByteKind kind) {
    for (; pos < row.size(); ++pos) {
        const ByteKind here = byteKind(row[pos]);
        if (here != kind) {
            return here != ByteKind::Decode;
        }
    }
    return true;
}

// Moves `pos` to the start of the next word; false when there is none or it is not plain.
bool toNextWord(std::string_view row, std::size_t& pos) {
    return skipRun(row, pos, ByteKind::Separator) && pos < row.size();
}

// Reads the word at `pos` as plain digits with at most one full stop, moving `pos` past it.
std::optional<double> readPlainNumber(std::string_view row, std::size_t& pos) {
    std::uint64_t digits = 0;  // wraps past 19 digits, and is then not used
    std::size_t digitCount = 0;
    std::size_t fractionDigits = 0;
    bool afterPoint = false;
    for (; pos < row.size(); ++pos) {
        const char byte = row[pos];
        const unsigned digit = static_cast<unsigned char>(byte) - unsigned{'0'};
        if (digit < kDecimalBase) {
            digits = digits * kDecimalBase + digit;
            ++digitCount;
            fractionDigits += afterPoint ? 1 : 0;
        } else if (byte == '.' && !afterPoint) {
            afterPoint = true;
        } else if (byteKind(byte) == ByteKind::Separator) {
            break;
        } else {
            return std::nullopt;  // a letter, a second full stop or a byte to decode
        }
    }
    if (digitCount == 0 || digitCount > kMaxShortDigits) {
        return std::nullopt;
    }
    return exactQuotient(digits, fractionDigits);
}

}  // namespace

std::optional<double> plainRowDensity(std::string_view row) {
    std::size_t pos = 0;
    for (std::size_t w = 0; w < kWordsBeforeReadings; ++w) {
        if (!toNextWord(row, pos) || !skipRun(row, pos, ByteKind::WordCharacter)) {
            return std::nullopt;
        }
    }
    // Summed and divided as the general way does, so that both give the same double.
    long double sum = 0.0L;
    for (std::size_t k = 0; k < kReadingCount; ++k) {
        if (!toNextWord(row, pos)) {
            return std::nullopt;
        }
        const auto reading = readPlainNumber(row, pos);
        if (!reading) {
            return std::nullopt;
        }
        sum += *reading;
    }
    return static_cast<double>(sum / static_cast<long double>(kReadingCount));
}

}  // namespace quendal
