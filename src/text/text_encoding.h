#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/problem.h"

namespace quendal {

/// An encoding the user picked for a file without a byte-order mark. No choice means the
/// user's ANSI character set.
enum class TextEncoding { Ascii, Utf16LittleEndian, Utf16BigEndian, Utf8, Utf7 };

/// Decodes file bytes to UTF-8. A byte-order mark (UTF-8, UTF-16 LE or BE) wins and is dropped;
/// otherwise the chosen encoding is used, or the ANSI `charset` when none is chosen. Bytes a
/// character set cannot map become U+FFFD, except that UTF-8 after its mark or chosen must be
/// valid: otherwise a problem of the default handler's kind (no check foresees it). Under a UTF-8
/// `charset`, text that is not valid UTF-8 is read as Windows-1252, the code page Windows
/// measurement software writes, as Windows reads it. Under any other `charset`, text that is valid
/// UTF-8 and not all ASCII is read as UTF-8 (a file saved by Notepad without a mark); all-ASCII
/// text is read in `charset`.
Result<std::string> decodeText(std::string_view bytes, std::optional<TextEncoding> chosen,
                               std::string_view charset);

/// Whether decodeText would give `bytes` back as they are, so that they need no decoding copy:
/// no byte-order mark, and read as UTF-8 (chosen, the ANSI set, or valid and not all ASCII with
/// no choice), or all ASCII and read in an ANSI set that reads ASCII as itself. Never for UTF-16 or
/// UTF-7, which re-encode even ASCII.
bool decodesToItself(std::string_view bytes, std::optional<TextEncoding> chosen,
                     std::string_view charset);

/// Encodes UTF-8 text in the ANSI `charset`; characters it lacks become '?'. Writes no mark.
/// Windows-1252 writes the five C1 controls it reads for its undefined bytes as those bytes.
std::string encodeText(std::string_view utf8, std::string_view charset);

}  // namespace quendal
