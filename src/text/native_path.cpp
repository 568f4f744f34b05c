#include "text/native_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quendal {

#ifdef _WIN32

// The invariant locale's simple upper case, one code unit for one: the mapping the file system's
// own case table follows, with no language's special cases (Turkish dotted i).
std::string fileSystemKey(std::string_view text) {
    std::wstring wide = nativePath(text).wstring();
    if (!wide.empty()) {
        const int size = static_cast<int>(wide.size());
        std::wstring upper(wide.size(), L'\0');
        if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(), size, upper.data(),
                          size, nullptr, nullptr, 0) == size) {
            wide = std::move(upper);
        }
    }
    return pathText(std::filesystem::path(wide));
}

// Through char8_t: a plain std::string would be read in the ANSI code page.
std::filesystem::path nativePath(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string pathText(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

#else

std::filesystem::path nativePath(std::string_view text) {
    return std::filesystem::path(text);
}

std::string pathText(const std::filesystem::path& path) {
    return path.string();
}

std::string fileSystemKey(std::string_view text) {
    return std::string(text);
}

#endif

}  // namespace quendal
