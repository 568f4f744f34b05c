#pragma once

namespace quendal {

/// Whether `c` is a letter or a decimal digit of any script.
bool isLetterOrDigit(char32_t c);

}  // namespace quendal
