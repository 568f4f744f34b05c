#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quendal {

/// Paths travel through the program as std::string. On POSIX that is the system's own bytes;
/// on Windows it is UTF-8, so that every name the wide API can hold survives, whatever the ANSI
/// code page. These two turn such a string into a path to hand the system, and back.
std::filesystem::path nativePath(std::string_view text);
std::string pathText(const std::filesystem::path& path);

/// `text` as the file system compares names: on Windows folded to upper case (as NTFS and FAT
/// tell no letter case apart), elsewhere unchanged. Two names with the same key name one file.
std::string fileSystemKey(std::string_view text);

}  // namespace quendal
