#ifndef _WIN32

#include "text/native_file.h"

namespace quendal {

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "wbx");
}

void useBinaryMode(std::FILE* /*file*/) {}

}  // namespace quendal

#endif
