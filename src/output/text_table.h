#pragma once

#include <string>
#include <vector>

#include "text/text_list.h"

namespace quendal {

using TableRow = std::vector<std::string>;

/// The rows as lines of a plain table: the first column aligned left (a name), the others right
/// (numbers), padded with blanks and two blanks apart. Columns line up by character, so a
/// decimal separator of more than one byte keeps them straight.
TextList alignedTable(const std::vector<TableRow>& rows);

/// Appends the lines of `more` to `lines`.
void appendLines(TextList& lines, const TextList& more);

}  // namespace quendal
