#pragma once

#include <string>
#include <string_view>

namespace quendal {

/// UTF-16 code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);

/// UTF-7 (RFC 2152) to UTF-8. Never rejects: a shift character that starts no run and the
/// leftover bits of a run are dropped, and bytes above 0x7F become U+FFFD.
std::string utf7ToUtf8(std::string_view bytes);

}  // namespace quendal
