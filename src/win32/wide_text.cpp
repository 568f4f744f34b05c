#include "win32/wide_text.h"

#include <windows.h>

namespace quendal::win32 {
namespace {

std::wstring wideFrom(UINT codePage, std::string_view narrow) {
    if (narrow.empty()) {
        return {};
    }
    const int size = static_cast<int>(narrow.size());
    const int length = MultiByteToWideChar(codePage, 0, narrow.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, narrow.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

std::wstring wideFromUtf8(std::string_view utf8) {
    return wideFrom(CP_UTF8, utf8);
}

std::wstring wideFromMessage(std::string_view message) {
    const bool utf8 =
        message.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, message.data(),
                                               static_cast<int>(message.size()), nullptr, 0) > 0;
    return wideFrom(utf8 ? CP_UTF8 : CP_ACP, message);
}

std::string utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring wideLines(const TextList& lines) {
    std::string joined;
    for (const std::string_view line : lines) {
        joined += line;
        joined += "\r\n";
    }
    if (!lines.empty()) {
        joined.resize(joined.size() - 2);  // no break after the last line
    }
    return wideFromUtf8(joined);
}

}  // namespace quendal::win32
