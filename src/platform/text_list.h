#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendal {

/// Lines of text, each in UTF-8 and without its line end.
using TextList = std::vector<std::string>;

/// Index of the first line that equals `wanted` whole, ignoring letter case, or -1.
int indexOfLine(const TextList& lines, std::string_view wanted);

}  // namespace quendal
