#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/locale_settings.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

namespace quendal {

/// Larger files are refused rather than read: no density file comes near this.
inline constexpr std::uintmax_t kMaxTextFileBytes = 64u * 1024u * 1024u;

/// Whether a file, not a folder, exists at `path`; a link counts when its target exists.
bool fileExists(const std::string& path);

/// The lines of a text file's bytes: decoded by the rule of decodeText, then split.
TextList decodeTextLines(std::string_view bytes, std::optional<TextEncoding> chosen,
                         std::string_view charset);

/// The bytes of a file, undecoded (at most kMaxTextFileBytes). Throws std::runtime_error with a
/// message for the user when the file cannot be read.
std::string readFileBytes(const std::string& path);

/// Reads a text file into lines (see decodeText for the encoding rule). Throws
/// std::runtime_error with a message for the user when the file cannot be read or decoded.
TextList loadTextFile(const std::string& path, std::optional<TextEncoding> chosen,
                      std::string_view charset);

/// How messages and output names call standard input.
inline constexpr char kStandardInputName[] = "stdin";

/// Reads standard input to its end into lines, as loadTextFile reads a file.
TextList loadStandardInput(std::optional<TextEncoding> chosen, std::string_view charset);

/// The bytes of a saved text file: the lines in the ANSI character set, each ending in CR LF,
/// after a UTF-8 mark when that set is UTF-8.
std::string textFileBytes(const TextList& lines, const LocaleSettings& locale);

/// Replaces the file at `path` with `bytes` without ever leaving it partly written: the bytes go
/// to a temporary file beside it that is then renamed over it. A link is followed and the file it
/// points to replaced; an existing file keeps its permissions; an existing target that is not a
/// regular file (a device, a pipe), or a file reached through a descriptor link such as
/// /dev/stdout, is written directly; a read-only file is not replaced. Throws std::runtime_error
/// on failure.
void writeFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace quendal
