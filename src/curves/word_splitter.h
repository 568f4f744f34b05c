#pragma once

#include <string_view>

#include "platform/text_list.h"

namespace quendal {

/// Replaces `words` by every maximal run of word characters of `S`, in order. Word characters
/// are letters and digits of any script and the full stop; everything else (blanks, tabs,
/// commas, signs, underscores, ...) separates words, so "-0.05" gives "0.05".
void SplitTextIntoWords(std::string_view S, TextList& words);

}  // namespace quendal
