#include "text/native_path.h"

namespace quendal {

#ifdef _WIN32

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

#endif

}  // namespace quendal
