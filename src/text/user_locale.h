#pragma once

#include <optional>
#include <string>

// What the operating system tells of the user's regional settings; one implementation per
// system. Each answers nothing when the system does not say.

namespace quendal {

/// Makes the C library follow the user's locale where the program needs it, and the C locale for
/// numbers. POSIX takes the character set (LC_CTYPE) and the language of the system's messages
/// (LC_MESSAGES) alone: a conversion reads no other category, and each costs the start a file.
/// Windows takes the whole locale.
void adoptUserLocale();

/// The ANSI character set: nl_langinfo(CODESET) on POSIX, the code page GetACP() on Windows.
std::optional<std::string> userCharset();

/// The decimal separator in UTF-8. POSIX reads it from the user's LC_NUMERIC, in `charset`,
/// without making it the C library's.
std::optional<std::string> userDecimalSeparator(const std::string& charset);

}  // namespace quendal
