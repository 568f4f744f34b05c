#pragma once

#include <string>
#include <string_view>

namespace quendal::test {

/// What the user's locale makes of expected text, so that a test holds in any locale: the suite
/// runs in the user's own and again under comma and Turkish ones.

/// The system's words for an errno value, as the programs under test give them here.
std::string systemText(int errorNumber);

/// The decimal separator of the user's locale, as the curves file and everything shown use it.
std::string userDecimalSeparator();

/// `text` with the full stop of each decimal number (a digit on both sides) made the user's
/// decimal separator: an expected curves file or report as written in this locale.
std::string inUserSeparator(std::string_view text);

/// A text file's expected bytes (written under the C locale) as the user's locale writes them:
/// with the byte-order mark where its character set is UTF-8. Density texts keep their full stops.
std::string textFileAsWrittenHere(std::string_view bytesUnderC);

/// A curves file's expected bytes (written under the C locale) as the user's locale writes
/// them: the user's decimal separator, and the byte-order mark where its character set is UTF-8.
std::string curvesAsWrittenHere(std::string_view bytesUnderC);

}  // namespace quendal::test
