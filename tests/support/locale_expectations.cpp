/*
 * Turns expected text written under the C locale into what the user's locale gives. The curves
 * form changes the decimal separators first and then adds the byte-order mark through
 * textFileAsWrittenHere.
 */
#include "support/locale_expectations.h"

#include <regex>
#include <system_error>

#include "text/locale_settings.h"

namespace quendal::test {

std::string systemText(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

namespace {

const LocaleSettings& userLocale() {
    // Read once, at the first call, so a later change of locale within the process does not alter
    // the expectations.
    static const LocaleSettings locale = LocaleSettings::fromUserLocale();
    return locale;
}

}  // namespace

std::string userDecimalSeparator() {
    return userLocale().decimalSeparator;
}

std::string inUserSeparator(std::string_view text) {
    const std::string separator = userDecimalSeparator();
    if (separator == ".") {
        return std::string(text);
    }
    // Under a comma locale "0.25" becomes "0,25", while a full stop ending a word stays.
    static const std::regex decimalPoint(R"((\d)\.(\d))");
    return std::regex_replace(std::string(text), decimalPoint, "$1" + separator + "$2");
}

}  // namespace quendal::test

namespace quendal::test {

std::string textFileAsWrittenHere(std::string_view bytesUnderC) {
    const std::string text(bytesUnderC);
    return userLocale().charsetIsUtf8() ? "\xEF\xBB\xBF" + text : text;
}

std::string curvesAsWrittenHere(std::string_view bytesUnderC) {
    return textFileAsWrittenHere(inUserSeparator(bytesUnderC));
}

}  // namespace quendal::test
