#ifndef _WIN32

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "text/file_error.h"
#include "text/native_file.h"
#include "text/native_path.h"
#include "text/save_signals.h"

namespace quendal {
namespace {

// How long a pipe's reader may take no bytes before the window gives up on it.
constexpr int kStalledReaderMilliseconds = 2000;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr char kTemporarySuffix[] = ".XXXXXX";

Problem fail(const std::filesystem::path& path, int error) {
    return fileProblem(pathText(path), errnoCode(error));
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    /// Closes now, so that a failing close is seen; the errno value, or 0.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Waits until a pipe takes more bytes; false when its reader has taken none for too long.
bool waitUntilWritable(int fd) {
    pollfd ready{fd, POLLOUT, 0};
    return ::poll(&ready, 1, kStalledReaderMilliseconds) > 0;
}

// The errno value of a failed write, or 0.
int writeAll(int fd, std::string_view bytes, off_t offset, bool positioned) {
    while (!bytes.empty()) {
        const ssize_t written = positioned ? ::pwrite(fd, bytes.data(), bytes.size(), offset)
                                           : ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN && waitUntilWritable(fd)) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

Result<void> writeDirectly(const std::filesystem::path& path, std::string_view bytes,
                           Blocking blocking) {
    const int wait = blocking == Blocking::Never ? O_NONBLOCK : 0;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC | wait,
                           kNewFileMode));
    if (!file.valid()) {
        if (errno == ENXIO) {
            return fileProblem(pathText(path), std::string("no program is reading from this pipe"));
        }
        return fail(path, errno);
    }
    if (const int error = writeAll(file.get(), bytes, 0, false)) {
        return fail(path, error);
    }
    if (const int error = file.close()) {
        return fail(path, error);
    }
    return {};
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// "NAME" of the target, shortened where ".NAME.XXXXXX" would pass the longest name its folder
// allows.
std::string temporaryTemplate(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) {
        nameMax = NAME_MAX;
    }
    std::string name = target.filename().string();
    const std::size_t room = static_cast<std::size_t>(nameMax) - 1 - (sizeof kTemporarySuffix - 1);
    if (name.size() > room) {
        name.resize(room);
    }
    return (target.parent_path() / ("." + name + kTemporarySuffix)).string();
}

// Gives the temporary file the target's owner and group where this process may, and its mode;
// set-user-ID and set-group-ID bits only where the owner and group were kept.
void takeOverAttributes(int fd, const struct stat& target) {
    const bool ownersKept = ::fchown(fd, target.st_uid, target.st_gid) == 0;
    if (!ownersKept) {
        (void)::fchown(fd, static_cast<uid_t>(-1), target.st_gid);  // a group the user is in
    }
    const mode_t mode = target.st_mode & (ownersKept ? 07777 : 01777);
    (void)::fchmod(fd, mode);
}

void syncFolderOf(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid()) {
        (void)::fsync(directory.get());  // where a file system cannot, the rename stands as is
    }
}

// Writes over the target's bytes: its links, owner, mode and place stay. Should the write fail,
// the old bytes are put back, so it is complete or not made at all.
Result<void> writeInPlace(const std::filesystem::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    const bool restorable = fd >= 0;  // a file the user may write but not read is not
    if (!restorable) {
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    Descriptor file(fd);
    if (!file.valid()) {
        return fail(path, errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return fail(path, errno);
    }
    std::string old;
    if (restorable) {
        old.resize(static_cast<std::size_t>(status.st_size));
        if (::pread(file.get(), old.data(), old.size(), 0) != static_cast<ssize_t>(old.size())) {
            return fail(path, errno == 0 ? EIO : errno);
        }
    }
#ifdef __linux__
    // Room for the new bytes is claimed first, so a full disk refuses before anything changes.
    if (bytes.size() > old.size() &&
        ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT)) {
        return fail(path, errno);
    }
#endif
    const SaveSignalsHeld held;
    int error = writeAll(file.get(), bytes, 0, true);
    if (error == 0 && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    if (error != 0) {
        if (restorable && writeAll(file.get(), old, 0, true) == 0) {
            (void)::ftruncate(file.get(), static_cast<off_t>(old.size()));
            (void)::fsync(file.get());
        }
        return fail(path, error);
    }
    return {};
}

// The temporary file beside the target that holds the new contents, complete and on disk;
// removed again unless it was renamed over the target.
class Temporary {
  public:
    explicit Temporary(const std::filesystem::path& target) : path_(temporaryTemplate(target)) {
        file_ = ::mkostemp(path_.data(), O_CLOEXEC);
        error_ = file_ < 0 ? errno : 0;
        if (file_ >= 0) {
            cleanup_.emplace(path_.c_str());
        }
    }
    ~Temporary() {
        if (file_ >= 0) {
            ::close(file_);
        }
        if (error_ == 0 && !renamed_) {
            ::unlink(path_.c_str());
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    /// The errno value of a failed creation, or 0.
    int creationError() const { return error_; }

    /// The errno value of a failure, or 0.
    int write(std::string_view bytes, const struct stat* target) {
        if (const int error = writeAll(file_, bytes, 0, false)) {
            return error;
        }
        if (target != nullptr) {
            takeOverAttributes(file_, *target);
        } else {
            (void)::fchmod(file_, kNewFileMode & ~currentUmask());
        }
        if (::fsync(file_) != 0) {
            return errno;
        }
        const int result = ::close(file_);
        file_ = -1;
        return result == 0 ? 0 : errno;
    }

    /// The errno value of a failed rename, or 0.
    int renameOver(const std::filesystem::path& target) {
        const SaveSignalsHeld held;
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            return errno;
        }
        renamed_ = true;
        return 0;
    }

  private:
    std::string path_;
    int file_ = -1;
    int error_ = 0;
    bool renamed_ = false;
    std::optional<RemovedOnSignal> cleanup_;
};

// Failures of a rename that a direct write of the same file may not meet.
bool renameCannotReplace(int error) {
    return error == EXDEV || error == EBUSY || error == EACCES || error == EPERM;
}

Result<void> refuseUnwritable(const std::filesystem::path& target, const struct stat& status) {
    // A file with no write permission for anyone stays as it is, even for the superuser.
    if ((status.st_mode & kAnyWrite) == 0) {
        return fail(target, EACCES);
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return fail(target, errno);
    }
    return {};
}

}  // namespace

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

Result<std::FILE*> openForReading(const std::filesystem::path& path, Blocking blocking) {
    const int wait = blocking == Blocking::Never ? O_NONBLOCK : 0;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | wait));
    if (!file.valid()) {
        return fail(path, errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return fail(path, errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return fail(path, EISDIR);
    }
    if (blocking == Blocking::Never && !S_ISREG(status.st_mode)) {
        return fileProblem(pathText(path), std::string("not a regular file"));
    }
    if (wait != 0) {
        (void)::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    }
    std::FILE* stream = ::fdopen(file.get(), "rb");
    if (stream == nullptr) {
        return fail(path, errno);
    }
    (void)file.release();
    return stream;
}

Result<void> saveFile(const std::filesystem::path& target, bool openFile, std::string_view bytes,
                      Blocking blocking) {
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) {
        return fail(target, errno);
    }
    if (exists && S_ISDIR(status.st_mode)) {
        return fail(target, EISDIR);
    }
    if (openFile || (exists && !S_ISREG(status.st_mode))) {
        return writeDirectly(target, bytes, blocking);
    }
    if (exists) {
        if (Result<void> writable = refuseUnwritable(target, status); !writable) {
            return writable;
        }
    }
    Temporary temporary(target);
    if (const int error = temporary.creationError()) {
        if (exists && renameCannotReplace(error)) {
            return writeInPlace(target,
                                bytes);  // a writable file in a folder the user cannot write
        }
        return fail(target, error);
    }
    if (const int error = temporary.write(bytes, exists ? &status : nullptr)) {
        return fail(target, error);
    }
    // Renaming would part the target from its other names; its contents are safe on disk now.
    if (exists && status.st_nlink > 1) {
        return writeInPlace(target, bytes);
    }
    if (const int error = temporary.renameOver(target)) {
        if (exists && renameCannotReplace(error)) {
            return writeInPlace(target, bytes);  // a bind-mounted file, a file in a sticky folder
        }
        return fail(target, error);
    }
    syncFolderOf(target);
    return {};
}

void useBinaryMode(std::FILE* /*file*/) {}

}  // namespace quendal

#endif
