#pragma once

#include <string>
#include <string_view>

namespace quendal {

/// Whether two words are the same ignoring ASCII letter case, as file formats compare their
/// keywords and names ("BEGIN_DATA" and "begin_data", "Letter" and "LETTER"). Other bytes,
/// UTF-8 letters among them, must match exactly.
bool sameLetters(std::string_view a, std::string_view b);

/// Whether `text` ends in `suffix`, ignoring ASCII letter case.
bool endsWithLetters(std::string_view text, std::string_view suffix);

/// `text` with its ASCII letters in upper or lower case and every other byte as it was: keywords,
/// field names and file endings fold so in every locale (a Turkish one would make "i" no "I").
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);

}  // namespace quendal
