#pragma once

#include <string>
#include <string_view>

namespace quendal {

/// UTF-16 code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);

}  // namespace quendal
