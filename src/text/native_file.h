#pragma once

#include <cstdio>
#include <filesystem>

namespace quendal {

/// std::fopen for a path of any name: Windows opens it by its wide-character name, so names
/// outside the ANSI code page open too.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

/// Creates a new file for writing bytes; fails with errno EEXIST when the name is taken, so a
/// file someone else made is never opened by mistake.
std::FILE* createNewFile(const std::filesystem::path& path);

/// Makes `file` pass bytes through unchanged: Windows opens the standard streams in text mode,
/// which would turn every CR LF written into CR CR LF.
void useBinaryMode(std::FILE* file);

}  // namespace quendal
