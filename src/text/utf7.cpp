#include "text/utf7.h"

#include "text/unicode.h"

namespace quendal {
namespace {

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Decodes one shifted run starting after '+'; returns the position after it.
std::size_t decodeShifted(std::string_view bytes, std::size_t pos, std::u16string& units) {
    unsigned long bits = 0;
    int bitCount = 0;
    while (pos < bytes.size()) {
        const int value = base64Value(bytes[pos]);
        if (value < 0) {
            break;
        }
        bits = ((bits << 6) | static_cast<unsigned long>(value)) & 0xFFFFFFul;
        bitCount += 6;
        if (bitCount >= 16) {
            bitCount -= 16;
            units.push_back(static_cast<char16_t>((bits >> bitCount) & 0xFFFF));
        }
        ++pos;
    }
    if (pos < bytes.size() && bytes[pos] == '-') {
        ++pos;  // the explicit end of the run is absorbed
    }
    return pos;
}

}  // namespace

std::string utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, (high || low) ? kReplacementCharacter : unit);
        }
    }
    return out;
}

std::string utf7ToUtf8(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte == '+') {
            if (pos + 1 < bytes.size() && bytes[pos + 1] == '-') {
                units.push_back(u'+');
                pos += 2;
            } else {
                pos = decodeShifted(bytes, pos + 1, units);
            }
        } else {
            units.push_back(byte < 0x80 ? byte : static_cast<char16_t>(kReplacementCharacter));
            ++pos;
        }
    }
    return utf16ToUtf8(units);
}

}  // namespace quendal
