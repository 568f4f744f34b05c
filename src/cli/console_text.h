#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::cli {

/// Writes `text` (UTF-8 on Windows, the system's bytes elsewhere) to a standard stream. A
/// Windows console is handed the wide characters (WriteConsoleW), so that a name shows right
/// whatever the console's code page; a file or pipe, and every stream elsewhere, gets the bytes
/// unchanged. Answers whether all of it was written.
bool writeConsoleText(std::FILE* stream, std::string_view text);

/// How many bytes of `text` remain when a UTF-8 sequence its end cuts short is left off: text
/// written in pieces is split there, so that no character is cut in two.
std::size_t wholeCharacterBytes(std::string_view text);

#ifdef _WIN32
/// The program's arguments as Windows hands them (wmain), in UTF-8.
std::vector<std::string> utf8Arguments(int argc, const wchar_t* const* argv);
#endif

}  // namespace quendal::cli
