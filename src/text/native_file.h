#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "text/problem.h"

namespace quendal {

/// Whether opening a file may wait. The window never waits, so it refuses to read anything but a
/// regular file and opens a pipe or device it saves to without waiting for a reader; the
/// converter waits on them, as cat does.
enum class Blocking { Never, Allowed };

/// std::fopen for a path of any name: Windows opens it by its wide-character name, so names
/// outside the ANSI code page open too.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

/// Opens a file to read its bytes; the caller closes it. A problem with the system's reason when
/// it cannot be opened, is a folder, or (with Blocking::Never) is no regular file.
Result<std::FILE*> openForReading(const std::filesystem::path& path, Blocking blocking);

/// Writes `bytes` to the file at `target` (links already followed) so that it holds either its
/// old contents or all of the new ones, never a part (see writeFileReplacing). `openFile` tells
/// that the target was reached through a link to a file a process holds open, which is written
/// into directly. A problem with the system's reason when it cannot.
Result<void> saveFile(const std::filesystem::path& target, bool openFile, std::string_view bytes,
                      Blocking blocking);

/// Makes `file` pass bytes through unchanged: Windows opens the standard streams in text mode,
/// which would turn every CR LF written into CR CR LF.
void useBinaryMode(std::FILE* file);

}  // namespace quendal
