#pragma once

#include <string>
#include <string_view>

#include "text/text_list.h"

namespace quendal::win32 {

/// Texts the handlers keep (file lines, labels) are UTF-8; Windows draws UTF-16.
std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

/// For messages, UTF-8 like the paths they name, but whose reason the C runtime may give in the
/// ANSI code page: read as UTF-8 when the bytes are valid UTF-8, else in the ANSI code page.
std::wstring wideFromMessage(std::string_view message);

/// Lines joined by CR LF, the line break an edit control shows.
std::wstring wideLines(const TextList& lines);

}  // namespace quendal::win32
