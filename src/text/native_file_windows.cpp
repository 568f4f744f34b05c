#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <random>
#include <string>

#include "text/file_error.h"
#include "text/native_file.h"
#include "text/native_path.h"

namespace quendal {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameAttempts = 16;
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kRandomLetters = 6;

Problem failErrno(const fs::path& path, int error) {
    return fileProblem(pathText(path), errnoCode(error));
}

Problem failSystem(const fs::path& path, DWORD error) {
    return fileProblem(pathText(path),
                       std::error_code(static_cast<int>(error), std::system_category()));
}

// The error of writing all bytes to the C runtime descriptor `fd`, or 0.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const int written = _write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
        if (written < 0) {
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

Result<void> writeDirectly(const fs::path& path, std::string_view bytes) {
    const int fd =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd == -1) {
        return failErrno(path, errno);
    }
    int error = writeAll(fd, bytes);
    if (_close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        return failErrno(path, error);
    }
    return {};
}

// Opening for writing asks the file's access list, which the read-only attribute alone does not
// tell.
Result<void> refuseUnwritable(const fs::path& target, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return failSystem(target, ERROR_ACCESS_DENIED);
    }
    const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return failSystem(target, GetLastError());
    }
    CloseHandle(file);
    return {};
}

// ".NAME.XXXXXX" beside the target, the name shortened where it would pass the longest name.
fs::path temporaryName(const fs::path& target, std::mt19937_64& random) {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring name = target.filename().wstring();
    const std::size_t room = kLongestName - 2 - kRandomLetters;
    if (name.size() > room) {
        name.resize(room);
    }
    name = L"." + name + L".";
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
        name += kLetters[random() % (sizeof kLetters / sizeof kLetters[0] - 1)];
    }
    return target.parent_path() / name;
}

// The descriptor of a new temporary file beside `target`, or -1 with errno set.
int createTemporary(const fs::path& target, fs::path& temporary) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = temporaryName(target, random);
        const int fd = _wopen(temporary.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                              _S_IREAD | _S_IWRITE);
        if (fd != -1 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Puts the temporary file in the target's place: ReplaceFileW keeps the target's attributes and
// access list; a new target, or one ReplaceFileW cannot take, is moved over with the move
// written through to disk before it returns.
DWORD moveIntoPlace(const fs::path& temporary, const fs::path& target, bool exists) {
    if (exists && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return 0;
    }
    if (MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    return GetLastError();
}

// Saves at once: whole, or the target as it was.
Result<void> saveNow(const fs::path& target, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // A missing file or folder is reported as the temporary file's creation fails, as on POSIX.
    if (const DWORD error = exists ? 0 : GetLastError();
        error != 0 && error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        return failSystem(target, error);
    }
    std::error_code ec;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return failErrno(target, EISDIR);
    }
    if (exists && !fs::is_regular_file(target, ec)) {
        return writeDirectly(target, bytes);  // a device such as NUL
    }
    if (exists) {
        if (Result<void> writable = refuseUnwritable(target, attributes); !writable) {
            return writable;
        }
    }
    fs::path temporary;
    const int fd = createTemporary(target, temporary);
    if (fd == -1) {
        return failErrno(target, errno);
    }
    int error = writeAll(fd, bytes);
    if (error == 0 && _commit(fd) != 0) {  // FlushFileBuffers: on disk before it takes the name
        error = errno;
    }
    if (_close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        _wunlink(temporary.c_str());
        return failErrno(target, error);
    }
    if (const DWORD moveError = moveIntoPlace(temporary, target, exists)) {
        _wunlink(temporary.c_str());
        return failSystem(target, moveError);
    }
    return {};
}

}  // namespace

std::FILE* openFile(const fs::path& path, const char* mode) {
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
}

Result<std::FILE*> openForReading(const fs::path& path, Blocking blocking) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        return failErrno(path, EISDIR);
    }
    // No Windows file name holds * or ?: such a name is a wildcard that matched nothing, and is
    // reported as the missing file it names (the system would call it an invalid argument).
    if (path.filename().native().find_first_of(L"*?") != std::wstring::npos) {
        return failErrno(path, ENOENT);
    }
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) {
        return failErrno(path, errno);
    }
    // A pipe, the console or a port may never send its bytes: only a disk file is read without
    // waiting.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (blocking == Blocking::Never && GetFileType(handle) != FILE_TYPE_DISK) {
        std::fclose(file);
        return fileProblem(pathText(path), std::string("not a regular file"));
    }
    return file;
}

// Windows has no flush of many files at once: each is flushed and moved into place as it is
// added.
struct SaveBatch::State {};

SaveBatch::SaveBatch(Blocking /*blocking*/) : state_(std::make_unique<State>()) {}

SaveBatch::~SaveBatch() = default;

Result<bool> SaveBatch::add(const std::string& path, std::string_view bytes) {
    const Result<SaveTarget> target = saveTargetOf(nativePath(path));
    if (!target) {
        return target.problem();
    }
    if (Result<void> saved = saveNow(target->path, bytes); !saved) {
        return saved.problem();
    }
    return false;
}

std::size_t SaveBatch::staged() const {
    return 0;
}

std::vector<SaveFailure> SaveBatch::commit() {
    return {};
}

void useBinaryMode(std::FILE* file) {
    _setmode(_fileno(file), _O_BINARY);
}

}  // namespace quendal

#endif
