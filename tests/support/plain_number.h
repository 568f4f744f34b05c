#pragma once

#include <charconv>
#include <string>

namespace quendal::test {

/// `value` with `decimals` digits after a full stop, as printf's "%.*f" writes it in the C
/// locale (halves to even), whatever the locale the test runs in: fixtures write plain numbers.
inline std::string plainFixed(double value, int decimals) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

}  // namespace quendal::test
