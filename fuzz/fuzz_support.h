#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "text/text_encoding.h"

// An invariant every input must keep. A broken one aborts, which both libFuzzer and the corpus
// replay report with the input that caused it.
#define QUENDAL_FUZZ_CHECK(condition) \
    ((condition) ? (void)0 : ::quendal::fuzz::fail(#condition, __FILE__, __LINE__))

namespace quendal::fuzz {

[[noreturn]] inline void fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

/// The fuzzer's bytes: the first one chooses the settings of the run, the rest is the input.
struct Input {
    std::uint8_t selector = 0;
    std::string_view bytes;
};

inline Input splitInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return {};
    }
    return {data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

/// Selector bits 0-2: the encoding picked in the open dialog (none for 0, 6 and 7).
inline std::optional<TextEncoding> chosenEncoding(std::uint8_t selector) {
    switch (selector & 0x07) {
        case 1:
            return TextEncoding::Ascii;
        case 2:
            return TextEncoding::Utf16LittleEndian;
        case 3:
            return TextEncoding::Utf16BigEndian;
        case 4:
            return TextEncoding::Utf8;
        case 5:
            return TextEncoding::Utf7;
        default:
            return std::nullopt;
    }
}

/// Selector bits 3-4: the user's ANSI character set.
inline const char* ansiCharset(std::uint8_t selector) {
    constexpr const char* kCharsets[] = {"UTF-8", "ISO-8859-1", "CP1252", "ANSI_X3.4-1968"};
    return kCharsets[(selector >> 3) & 0x03];
}

}  // namespace quendal::fuzz
