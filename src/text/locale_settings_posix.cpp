#ifndef _WIN32

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <memory>
#include <type_traits>

#include "text/text_encoding.h"
#include "text/user_locale.h"

namespace quendal {

void adoptUserLocale() {
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    // Numbers in files are read and written as the files write them: the C library's numeric
    // conversions (and every library that uses them) keep the full stop, and the user's
    // separator goes only where the program puts it.
    std::setlocale(LC_NUMERIC, "C");
}

std::optional<std::string> userCharset() {
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || *codeset == '\0') {
        return std::nullopt;
    }
    return codeset;
}

std::optional<std::string> userDecimalSeparator(const std::string& charset) {
    const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> numeric(
        newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr)), &freelocale);
    if (numeric == nullptr) {
        return std::nullopt;
    }
    const char* point = nl_langinfo_l(RADIXCHAR, numeric.get());
    if (point == nullptr || *point == '\0') {
        return std::nullopt;
    }
    Result<std::string> separator = decodeText(point, std::nullopt, charset);
    if (!separator) {
        return std::nullopt;  // as a locale without one
    }
    return std::move(*separator);
}

}  // namespace quendal

#endif
