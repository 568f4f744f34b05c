#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <string>

#include "text/native_file.h"

namespace quendal {

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
}

// The C runtime's fopen ignores the exclusive "x" mode, so the file is created by _wopen.
std::FILE* createNewFile(const std::filesystem::path& path) {
    const int fd =
        _wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd == -1) {
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        _close(fd);
    }
    return file;
}

void useBinaryMode(std::FILE* file) {
    _setmode(_fileno(file), _O_BINARY);
}

}  // namespace quendal

#endif
