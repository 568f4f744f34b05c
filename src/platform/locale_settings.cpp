#include "platform/locale_settings.h"

#include <clocale>

#include "platform/text_encoding.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace quendal {

LocaleSettings LocaleSettings::fromUserLocale() {
    std::setlocale(LC_ALL, "");
    LocaleSettings settings;
#ifdef _WIN32
    settings.charset = GetACP() == 65001 ? "UTF-8" : "CP" + std::to_string(GetACP());
#else
    if (const char* codeset = nl_langinfo(CODESET); codeset != nullptr && *codeset != '\0') {
        settings.charset = codeset;
    }
#endif
    if (const std::lconv* conv = std::localeconv();
        conv != nullptr && conv->decimal_point != nullptr && *conv->decimal_point != '\0') {
        settings.decimalSeparator = decodeText(conv->decimal_point, std::nullopt, settings.charset);
    }
    return settings;
}

bool LocaleSettings::charsetIsUtf8() const {
    return charsetKindOf(charset) == CharsetKind::Utf8;
}

}  // namespace quendal
