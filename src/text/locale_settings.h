#pragma once

#include <string>

namespace quendal {

/// What the user's regional settings decide for text: the character set files are read and
/// written in when they carry no byte-order mark, and the decimal separator of shown numbers.
/// Tests build these directly, so no installed locale is needed.
struct LocaleSettings {
    std::string charset = "ANSI_X3.4-1968";
    std::string decimalSeparator = ".";

    /// Adopts of the user's locale what the program uses (see adoptUserLocale) and reads both
    /// settings from it. The C library's numbers stay in the C locale (LC_NUMERIC "C"), so that
    /// no number a library reads or writes depends on the user's separator.
    static LocaleSettings fromUserLocale();

    bool charsetIsUtf8() const;
};

/// The character set name for a Windows ANSI code page (GetACP()): UTF-8, CP1252 and ISO-8859-1
/// by their usual names, any other as "CP" and its number; codePageOfCharset reads each back.
std::string charsetOfCodePage(unsigned codePage);

}  // namespace quendal
