#pragma once

#include <optional>
#include <string>

// What the operating system tells of the user's regional settings; one implementation per
// system. Each answers nothing when the system does not say.

namespace quendal {

/// The ANSI character set: nl_langinfo(CODESET) on POSIX, the code page GetACP() on Windows.
std::optional<std::string> userCharset();

/// The decimal separator in UTF-8. POSIX reads it from the C library's locale, in `charset`.
std::optional<std::string> userDecimalSeparator(const std::string& charset);

}  // namespace quendal
