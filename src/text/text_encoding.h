#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quendal {

/// An encoding the user picked for a file without a byte-order mark. No choice means the
/// user's ANSI character set.
enum class TextEncoding { Ascii, Utf16LittleEndian, Utf16BigEndian, Utf8, Utf7 };

/// The ANSI character sets we map; any other set is read and written as ASCII.
enum class CharsetKind { Utf8, Latin1, Windows1252, Ascii };

CharsetKind charsetKindOf(std::string_view charsetName);

/// Text that cannot be decoded where decoding must be exact (UTF-8, marked or chosen).
class TextDecodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Decodes file bytes to UTF-8. A byte-order mark (UTF-8, UTF-16 LE or BE) wins and is dropped;
/// otherwise the chosen encoding is used, or the ANSI `charset` when none is chosen. Bytes a
/// character set cannot map become U+FFFD, except that UTF-8 must be valid: TextDecodeError.
std::string decodeText(std::string_view bytes, std::optional<TextEncoding> chosen,
                       std::string_view charset);

/// Whether decodeText would give `bytes` back as they are, so that they need no decoding copy:
/// no byte-order mark, and read as UTF-8 (chosen, or the ANSI set) and valid, or all ASCII and
/// read in an ANSI set. Never for UTF-16 or UTF-7, which re-encode even ASCII.
bool decodesToItself(std::string_view bytes, std::optional<TextEncoding> chosen,
                     std::string_view charset);

/// Encodes UTF-8 text in the ANSI `charset`; characters it lacks become '?'. Writes no mark.
std::string encodeText(std::string_view utf8, std::string_view charset);

}  // namespace quendal
