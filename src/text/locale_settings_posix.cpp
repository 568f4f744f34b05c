#ifndef _WIN32

#include <langinfo.h>

#include <clocale>

#include "text/text_encoding.h"
#include "text/user_locale.h"

namespace quendal {

std::optional<std::string> userCharset() {
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || *codeset == '\0') {
        return std::nullopt;
    }
    return codeset;
}

std::optional<std::string> userDecimalSeparator(const std::string& charset) {
    const std::lconv* conv = std::localeconv();
    if (conv == nullptr || conv->decimal_point == nullptr || *conv->decimal_point == '\0') {
        return std::nullopt;
    }
    Result<std::string> separator = decodeText(conv->decimal_point, std::nullopt, charset);
    if (!separator) {
        return std::nullopt;  // as a locale without one
    }
    return std::move(*separator);
}

}  // namespace quendal

#endif
