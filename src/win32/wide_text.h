#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/text_list.h"

namespace quendal::win32 {

/// Texts the handlers keep (file lines, labels) are UTF-8; Windows draws UTF-16.
std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

/// For messages, which may carry a path in the ANSI code page inside UTF-8 text: read as UTF-8
/// when the bytes are valid UTF-8, else in the ANSI code page.
std::wstring wideFromMessage(std::string_view message);

/// The handlers' paths are narrow strings in the ANSI code page, as the text services open them
/// (std::filesystem converts them through the C runtime's locale). A name with a character that
/// code page lacks has no narrow form: none, so that no other file is opened in its place.
std::optional<std::string> ansiPathFromWide(std::wstring_view wide);
std::wstring wideFromAnsiPath(std::string_view ansi);

/// Lines joined by CR LF, the line break an edit control shows.
std::wstring wideLines(const TextList& lines);

}  // namespace quendal::win32
