#pragma once

#include <string>
#include <string_view>

namespace quendal {

/// A measurement file's bytes as handed to Little CMS: headers mended, counts checked, decimal
/// commas read, words it would misread quoted (header_mending.h, header_limits.h,
/// comma_decimals.h, misread_words.h).
struct ParserInput {
    std::string text;
    bool decimalComma = false;  // the data's decimal commas were read as separators
};

/// Throws MeasurementFileError for counts the file cannot hold and for mixed decimal marks.
ParserInput parserInputOf(std::string_view bytes);

}  // namespace quendal
