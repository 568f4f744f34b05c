#include "text/charset_conversion.h"
#include "text/ascii_case.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace quendal {
namespace {

constexpr unsigned kCodePageUtf8 = 65001;
constexpr unsigned kCodePageWindows1252 = 1252;
constexpr unsigned kCodePageUsAscii = 20127;
constexpr unsigned kCodePageIso8859Base = 28590;  // ISO-8859-n is 28590 + n

// A set's name in capitals without punctuation, so that "utf-8", "UTF8" and "utf_8" meet.
std::string charsetKey(std::string_view charset) {
    std::string key;
    for (const char c : charset) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            key.push_back(c);
        }
    }
    return asciiUpper(key);
}

// The number after `prefix` in `key`, when `key` is the prefix followed by digits only.
std::optional<unsigned> numberAfter(std::string_view key, std::string_view prefix) {
    if (!key.starts_with(prefix) || key.size() == prefix.size()) {
        return std::nullopt;
    }
    const std::string_view digits = key.substr(prefix.size());
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

std::string allAsciiBytes() {
    std::string bytes;
    for (int b = 0; b < 0x80; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// The last set readsAsciiAsItself was asked about, and its answer; a longer name is not kept.
struct LastCharset {
    std::array<char, 64> name{};
    std::size_t size = 0;  // 0: none kept
    bool answer = false;

    bool holds(std::string_view charset) const {
        return size != 0 && std::string_view(name.data(), size) == charset;
    }
    void keep(std::string_view charset, bool itsAnswer) {
        size = charset.size() <= name.size() ? charset.copy(name.data(), name.size()) : 0;
        answer = itsAnswer;
    }
};

}  // namespace

bool isUtf8Charset(std::string_view charset) {
    const std::string key = charsetKey(charset);
    return key == "UTF8" || key == "CP65001";
}

bool isWindows1252Charset(std::string_view charset) {
    const std::string key = charsetKey(charset);
    return key == "CP1252" || key == "WINDOWS1252";
}

bool readsAsciiAsItself(std::string_view charset) {
    if (isUtf8Charset(charset)) {
        return true;
    }
    // Asked on every load, and a set's answer never changes: the last one is kept, which spares
    // the converter's setting up (microseconds, against a few for a whole small file). Kept in
    // plain bytes: a thread_local with a destructor is registered with the C library at first
    // use, and glibc ends the program when that registration finds no memory.
    thread_local LastCharset last;
    if (!last.holds(charset)) {
        static const std::string kAsciiBytes = allAsciiBytes();
        const bool answer = charsetToUtf8(kAsciiBytes, charset) == kAsciiBytes;
        last.keep(charset, answer);
        return answer;
    }
    return last.answer;
}

unsigned codePageOfCharset(std::string_view charset) {
    if (isUtf8Charset(charset)) {
        return kCodePageUtf8;
    }
    if (isWindows1252Charset(charset)) {
        return kCodePageWindows1252;
    }
    const std::string key = charsetKey(charset);
    if (const std::optional<unsigned> codePage = numberAfter(key, "CP")) {
        return *codePage;
    }
    if (const std::optional<unsigned> part = numberAfter(key, "ISO8859")) {
        return kCodePageIso8859Base + *part;
    }
    return kCodePageUsAscii;
}

}  // namespace quendal
