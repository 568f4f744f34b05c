#pragma once

#include <string>
#include <string_view>

namespace quendal {

/// The file's bytes with its header lines written as Little CMS 2.14 reads them: LF line ends,
/// no padding, values with blanks or odd characters quoted, lines that hold no keyword (a quoted
/// value alone, an include of another file) and END markers that close nothing made comments or
/// blank. Every line stays on its line, so the parser's line numbers are the file's; the field
/// names and the data rows are never changed.
std::string mendHeaders(std::string_view bytes);

/// One header line (not line 1, which names the file's type) mended as above.
std::string mendHeaderLine(std::string_view line);

}  // namespace quendal
