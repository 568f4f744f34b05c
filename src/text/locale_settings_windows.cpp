#ifdef _WIN32

#include <windows.h>

#include <clocale>

#include "text/locale_settings.h"
#include "text/user_locale.h"

namespace quendal {
namespace {

std::string utf8Of(const wchar_t* wide) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

}  // namespace

void adoptUserLocale() {
    std::setlocale(LC_ALL, "");
    // Numbers in files are read and written as the files write them, whatever the user's
    // separator.
    std::setlocale(LC_NUMERIC, "C");
}

std::optional<std::string> userCharset() {
    return charsetOfCodePage(GetACP());
}

// The regional settings' own separator, which the user may have set apart from the language.
std::optional<std::string> userDecimalSeparator(const std::string& /*charset*/) {
    wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                        LOCALE_NAME_MAX_LENGTH) == 0) {
        return std::nullopt;
    }
    std::string utf8 = utf8Of(separator);
    if (utf8.empty()) {
        return std::nullopt;
    }
    return utf8;
}

}  // namespace quendal

#endif
