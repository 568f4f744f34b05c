#pragma once

#include <string_view>

namespace quendal {

/// Whether two words are the same ignoring ASCII letter case, as file formats compare their
/// keywords and names ("BEGIN_DATA" and "begin_data", "Letter" and "LETTER"). Other bytes,
/// UTF-8 letters among them, must match exactly.
bool sameLetters(std::string_view a, std::string_view b);

}  // namespace quendal
