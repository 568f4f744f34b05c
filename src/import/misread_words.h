#pragma once

#include <string>

namespace quendal {

/// Quotes, in the data rows of `text` (LF line ends), each word Little CMS 2.14 would not read
/// as written: digits followed by other characters (1A, 1e5, 14.07.2023, 0x1F). Unquoted, 2.14
/// splits such a word in two or prefixes it with every such word before it, which grows without
/// bound; quoted, the table gets the word as written. Numbers and words that start otherwise
/// are left as they are, and no line is added or removed.
void quoteMisreadWords(std::string& text);

}  // namespace quendal
