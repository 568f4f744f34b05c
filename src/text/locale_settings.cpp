#include "text/locale_settings.h"

#include "text/charset_conversion.h"
#include "text/user_locale.h"

namespace quendal {
namespace {

constexpr unsigned kCodePageUtf8 = 65001;
constexpr unsigned kCodePageWindows1252 = 1252;
constexpr unsigned kCodePageLatin1 = 28591;

}  // namespace

LocaleSettings LocaleSettings::fromUserLocale() {
    adoptUserLocale();
    LocaleSettings settings;
    if (std::optional<std::string> charset = userCharset()) {
        settings.charset = std::move(*charset);
    }
    if (std::optional<std::string> separator = userDecimalSeparator(settings.charset)) {
        settings.decimalSeparator = std::move(*separator);
    }
    return settings;
}

bool LocaleSettings::charsetIsUtf8() const {
    return isUtf8Charset(charset);
}

std::string charsetOfCodePage(unsigned codePage) {
    switch (codePage) {
        case kCodePageUtf8:
            return "UTF-8";
        case kCodePageWindows1252:
            return "CP1252";
        case kCodePageLatin1:
            return "ISO-8859-1";
        default:
            return "CP" + std::to_string(codePage);
    }
}

}  // namespace quendal
