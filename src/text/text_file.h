#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/file_error.h"
#include "text/locale_settings.h"
#include "text/native_file.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

namespace quendal {

/// Larger files are refused rather than read: no density file comes near this.
inline constexpr std::uintmax_t kMaxTextFileBytes = 64u * 1024u * 1024u;

/// Whether a file, not a folder, exists at `path`; a link counts when its target exists.
bool fileExists(const std::string& path);

/// Why fileExists says no, in the system's words and naming the file: "PATH: No such file or
/// directory", "PATH: Is a directory", "PATH: Permission denied".
std::string missingFileReason(const std::string& path);

/// The lines of a text file's bytes: decoded by the rule of decodeText, then split.
Result<TextList> decodeTextLines(std::string_view bytes, std::optional<TextEncoding> chosen,
                                 std::string_view charset);

/// The bytes of a file, undecoded (at most kMaxTextFileBytes). A problem with the system's
/// reason when the file cannot be opened or read (with Blocking::Never, also when it is no
/// regular file), or saying it is too large.
Result<std::string> readFileBytes(const std::string& path, Blocking blocking = Blocking::Never);

/// Reads a text file into lines (see decodeText for the encoding rule); a problem as
/// readFileBytes and decodeText have them.
Result<TextList> loadTextFile(const std::string& path, std::optional<TextEncoding> chosen,
                              std::string_view charset, Blocking blocking = Blocking::Never);

/// How messages and output names call standard input.
inline constexpr char kStandardInputName[] = "stdin";

/// Reads standard input to its end, as readFileBytes reads a file (at most kMaxTextFileBytes).
Result<std::string> readStandardInput();

/// The bytes of a saved text file: the lines in the ANSI character set, each ending in CR LF,
/// after a UTF-8 mark when that set is UTF-8.
std::string textFileBytes(const TextList& lines, const LocaleSettings& locale);

/// Replaces the file at `path` with `bytes` so that, even across a crash or a power loss, it
/// holds either its old contents or all of the new ones:
/// - the bytes go to a temporary file `.NAME.XXXXXX` (mode 0600) beside the target, are flushed
///   to disk, given the target's mode (and owner and group, where the process may), and renamed
///   over the target, whose folder is then flushed too;
/// - a link is followed and the file it points to replaced;
/// - a target with other hard links, or one that cannot be renamed over (a bind-mounted file, a
///   writable file in a folder the user cannot write), is written in place once the new
///   contents are safe in the temporary file, and restored should that write fail;
/// - a target that is no regular file (a device, a pipe), or a file reached through a
///   descriptor link such as /dev/stdout, is written directly; with Blocking::Never a pipe
///   nobody reads is refused instead of waited on;
/// - a file the caller may not write, or with no write permission for anyone, is left alone;
/// - SIGINT, SIGTERM and SIGHUP during the save remove the temporary file.
/// A problem with the system's reason on failure.
Result<void> writeFileReplacing(const std::string& path, std::string_view bytes,
                                Blocking blocking = Blocking::Never);

/// One file of two written together.
struct FileWrite {
    std::string path;
    std::string_view bytes;
};

/// Replaces two files as one unit, so that they hold the old pair or the new one:
/// - both names are checked first: links are followed, neither may be a folder or another kind
///   of file than a regular one, nor an existing file the caller may not write, and the two
///   must not be one file (by links of either kind or the same name), which is refused as `cp`
///   refuses it: ""b" and "a" are the same file";
/// - both new contents go to files `.NAME.XXXXXX` beside their targets and are flushed to disk,
///   then both are renamed into place, each taking its target's permissions; should the second
///   rename fail, the first's old contents come back (or the new file goes, where there was
///   none);
/// - SIGINT, SIGTERM and SIGHUP wait until both are in place or neither is; only SIGKILL or a
///   power loss between the two renames can part them.
/// A replaced file's other hard links keep its old contents. A problem with the system's reason,
/// or saying that the two are one file; nothing is changed then.
Result<void> writeFilesTogether(const FileWrite& first, const FileWrite& second);

/// The check of both names writeFilesTogether makes first, for callers that would rather refuse
/// before making the contents; its problem as writeFilesTogether's.
Result<void> checkFilesTogether(const std::string& first, const std::string& second);

}  // namespace quendal
