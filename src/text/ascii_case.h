#pragma once

#include <string>
#include <string_view>

namespace quendal {

/// Whether two words are the same ignoring ASCII letter case, as file formats compare their
/// keywords and names ("BEGIN_DATA" and "begin_data", "Letter" and "LETTER"). Other bytes,
/// UTF-8 letters among them, must match exactly.
bool sameLetters(std::string_view a, std::string_view b);

/// `text` with its ASCII letters in capitals, in every locale; other bytes as they are.
std::string asciiUpper(std::string_view text);

}  // namespace quendal
