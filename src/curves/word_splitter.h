#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "text/text_list.h"

namespace quendal {

/// Replaces `words` by every maximal run of word characters of `S`, in order. Word characters
/// are letters and digits of any script and the full stop; everything else (blanks, tabs,
/// commas, signs, underscores, ...) separates words, so "-0.05" gives "0.05".
void SplitTextIntoWords(std::string_view S, TextList& words);

/// The first words of `S`, as SplitTextIntoWords finds them, without copying: fills `words` in
/// order and returns how many there were, at most its size.
std::size_t firstWords(std::string_view S, std::span<std::string_view> words);

}  // namespace quendal
