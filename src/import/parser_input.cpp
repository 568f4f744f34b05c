#include "import/parser_input.h"

#include "import/comma_decimals.h"
#include "import/header_limits.h"
#include "import/header_mending.h"
#include "import/misread_words.h"

namespace quendal {

ParserInput parserInputOf(std::string_view bytes) {
    ParserInput input{mendHeaders(bytes)};
    checkHeaderCounts(input.text);
    input.decimalComma = readCommaDecimals(input.text);
    quoteMisreadWords(input.text);
    return input;
}

}  // namespace quendal
