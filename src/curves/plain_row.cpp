#include "curves/plain_row.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "curves/row_fields.h"
#include "curves/word_bytes.h"
#include "text/exact_decimal.h"

namespace quendal {
namespace {

// Rows up to this long are copied and read here; longer ones are left to the general way.
constexpr std::size_t kMaxPlainRowBytes = 255;
static_assert(kMaxPlainRowBytes <= kMaxRowCharacters);
// Ends the copy: a byte of no UTF-8 text whose kind (Decode) stops every loop below, so that
// none of them has to look out for the row's end as well.
constexpr char kEndMark = '\xFF';
static_assert(kByteKinds[static_cast<unsigned char>(kEndMark)] == ByteKind::Decode);

constexpr char kTab = '\t';
constexpr char kBlank = ' ';

// Where the run of `kind` bytes from `at` ends.
const char* endOfRun(const char* at, ByteKind kind) {
    while (byteKind(*at) == kind) {
        ++at;
    }
    return at;
}

const char* endOfBlanks(const char* at) {
    while (*at == kBlank) {
        ++at;
    }
    return at;
}

// Bytes that may stand in a gap between two fields besides its separator.
constexpr std::array<bool, kByteValues> kGapBytes = [] {
    std::array<bool, kByteValues> gap{};
    for (const char c : {kTab, kBlank, '+', '-'}) {
        gap[static_cast<unsigned char>(c)] = true;
    }
    return gap;
}();

// Any gap that is not one separator alone.
const char* longerFieldStart(const char* at, bool tabbed) {
    if (tabbed) {
        at = endOfBlanks(at);
        if (*at != kTab) {
            return nullptr;
        }
        at = endOfBlanks(at + 1);
    } else {
        if (*at != kBlank) {
            return nullptr;
        }
        at = endOfBlanks(at);
    }
    return *at == '+' || *at == '-' ? at + 1 : at;
}

// Where the next field's word starts, when the gap from `at` is the plain one between two
// fields: blanks, one tab and blanks in a row with tabs, one or more blanks in a row without;
// then at most one sign. Nothing for any other gap, which the general way then judges.
const char* nextFieldStart(const char* at, bool tabbed) {
    // Nearly always one separator alone: that is told at once.
    if (*at == (tabbed ? kTab : kBlank) && !kGapBytes[static_cast<unsigned char>(at[1])]) {
        return at + 1;
    }
    return longerFieldStart(at, tabbed);
}

// Whether the last reading's field ends where its word does, at `at`.
bool fieldEndsAt(const char* at, const char* end, bool tabbed) {
    if (tabbed) {
        at = endOfBlanks(at);
        return *at == kTab || at == end;
    }
    return *at == kBlank || at == end;
}

// The row from `at` to `end`, where kEndMark stands.
bool readMarkedRow(const char* at, const char* end, double& density) {
    at = endOfBlanks(at);
    bool tabbed = false;
    for (std::size_t w = 0; w < kFirstReadingWord; ++w) {
        if (w > 0) {
            // The first gap says how the row parts its fields: with a tab, or with blanks only
            // (then no tab may stand anywhere in the row, checked at its end).
            tabbed = *endOfBlanks(at) == kTab;
            at = nextFieldStart(at, tabbed);
            if (at == nullptr) {
                return false;
            }
        }
        const char* const wordEnd = endOfRun(at, ByteKind::WordCharacter);
        if (wordEnd == at) {
            return false;  // no word here, or a byte to decode
        }
        at = wordEnd;
    }
    // Kept apart and summed at the end: adding each in long double as it is read would pass it
    // through memory between the two kinds of floating-point register every time.
    std::array<double, kReadingCount> readings{};
    for (double& reading : readings) {
        at = nextFieldStart(at, tabbed);
        if (at == nullptr) {
            return false;
        }
        // What ends the number is judged by the gap that follows it.
        at = readPlainDecimal(at, reading);
        if (at == nullptr) {
            return false;
        }
    }
    // Up to here the gaps held blanks only, if no tab: one further on would make the blanks
    // no separators.
    if (!fieldEndsAt(at, end, tabbed) ||
        (!tabbed && std::memchr(at, kTab, static_cast<std::size_t>(end - at)) != nullptr)) {
        return false;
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

// Answers through a bool and an out value, not an optional: returning one made every row wait
// on the memory it passed through.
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
