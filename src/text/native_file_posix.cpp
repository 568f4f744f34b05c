#ifndef _WIN32

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/statfs.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&&) = delete;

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

// ".NAME.XXXXXX" beside the target, NAME shortened where it would pass `nameMax`, the longest
// name its folder allows.
std::string temporaryTemplate(const std::filesystem::path& target, long nameMax) {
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

// A folder that saves of a batch write into, opened once for them all.
struct Folder {
    std::filesystem::path path;
    Descriptor descriptor{-1};  // invalid where the folder cannot be opened: nothing to flush
    long nameMax = NAME_MAX;
    bool flushedWhole = false;  // its file system flushes everything in one call, journal too
    std::size_t staged = 0;     // temporary files waiting in it
    bool renamedInto = false;
};

// Local file systems whose syncfs writes back every file and commits the journal, as each fsync
// would. Elsewhere (network and FUSE file systems among them) each file is flushed by itself.
bool flushesWhole([[maybe_unused]] int fd) {
#ifdef __linux__
    struct statfs status {};
    if (::fstatfs(fd, &status) != 0) {
        return false;
    }
    switch (static_cast<unsigned long>(status.f_type)) {
        case EXT4_SUPER_MAGIC:  // ext2, ext3 and ext4
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case TMPFS_MAGIC:
            return true;
        default:
            return false;
    }
#else
    return false;
#endif
}

Folder openFolder(const std::filesystem::path& path) {
    Folder folder{path, Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))};
    if (const long nameMax = ::pathconf(path.c_str(), _PC_NAME_MAX); nameMax > 0) {
        folder.nameMax = nameMax;
    }
    folder.flushedWhole = folder.descriptor.valid() && flushesWhole(folder.descriptor.get());
    return folder;
}

// A save staged in a batch: its new contents complete in the temporary file.
struct StagedFile {
    std::string temporary;  // its bytes are the path the signal handler removes
    std::filesystem::path target;
    std::size_t folder = 0;
    std::size_t signalPlace = 0;
    bool exists = false;      // the target, when staged
    bool hardLinked = false;  // the target has other names, which a rename would part from it
    bool flushed = false;
    bool settled = false;  // renamed, written in place or given up: no temporary file is left
};

// Flushes a temporary file by its name; the errno value, or 0.
int flushByName(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) {
        return errno;
    }
    return ::fsync(file.get()) == 0 ? 0 : errno;
}

// The bytes of a complete temporary file, for a target that takes them in place.
Result<std::string> readBack(const StagedFile& file) {
    Descriptor opened(::open(file.temporary.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!opened.valid() || ::fstat(opened.get(), &status) != 0) {
        return fail(file.target, errno);
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    if (::pread(opened.get(), bytes.data(), bytes.size(), 0) !=
        static_cast<ssize_t>(bytes.size())) {
        return fail(file.target, errno == 0 ? EIO : errno);
    }
    return bytes;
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

// Of one folder, so many saves and no more are flushed one by one: beyond, one flush of the
// whole file system is cheaper (bench/README.md).
constexpr std::size_t kFlushedOneByOneUpTo = 2;

struct SaveBatch::State {
    Blocking blocking = Blocking::Never;
    std::optional<mode_t> newFileMode;  // 0666 less the umask, read once
    std::vector<Folder> folders;
    std::deque<StagedFile> staged;  // a deque, so that each temporary name stays where it is
    std::optional<RemovedOnSignal> removed;

    Folder& folderOf(const std::filesystem::path& target, std::size_t& index);
    Result<void> stage(const std::filesystem::path& target, const struct stat* existing,
                       std::string_view bytes);
    void flush(std::vector<SaveFailure>& failures);
    void putInPlace(std::vector<SaveFailure>& failures);
    void failStaged(std::size_t i, int error, std::vector<SaveFailure>& failures);
    void removeTemporary(StagedFile& file);
    ~State();
};

Folder& SaveBatch::State::folderOf(const std::filesystem::path& target, std::size_t& index) {
    const std::filesystem::path path = target.parent_path().empty() ? "." : target.parent_path();
    for (index = 0; index < folders.size(); ++index) {
        if (folders[index].path == path) {
            return folders[index];
        }
    }
    folders.push_back(openFolder(path));
    return folders.back();
}

void SaveBatch::State::removeTemporary(StagedFile& file) {
    ::unlink(file.temporary.c_str());
    removed->forget(file.signalPlace);
}

// Writes the temporary file of a new save; a problem with the target as it was.
Result<void> SaveBatch::State::stage(const std::filesystem::path& target,
                                     const struct stat* existing, std::string_view bytes) {
    std::size_t folderIndex = 0;
    Folder& folder = folderOf(target, folderIndex);
    // Everything that may run out of memory comes before the file exists.
    StagedFile prepared;
    prepared.temporary = temporaryTemplate(target, folder.nameMax);
    prepared.target = target;
    prepared.folder = folderIndex;
    prepared.exists = existing != nullptr;
    prepared.hardLinked = existing != nullptr && existing->st_nlink > 1;
    if (!removed) {
        removed.emplace();
    }
    StagedFile& file = staged.emplace_back(std::move(prepared));
    int fd = -1;
    {
        // Nothing may come between the file's creation and its registration for removal.
        const SaveSignalsHeld held;
        fd = ::mkostemp(file.temporary.data(), O_CLOEXEC);
        if (fd >= 0) {
            try {
                file.signalPlace = removed->add(file.temporary.c_str());
            } catch (...) {  // out of memory, raised by the standard library: passed on
                ::unlink(file.temporary.c_str());
                ::close(fd);
                staged.pop_back();
                throw;
            }
        }
    }
    if (fd < 0) {
        const int error = errno;
        staged.pop_back();
        if (existing != nullptr && renameCannotReplace(error)) {
            return writeInPlace(target,
                                bytes);  // a writable file in a folder the user cannot write
        }
        return fail(target, error);
    }
    Descriptor temporary(fd);
    int error = writeAll(temporary.get(), bytes, 0, false);
    if (error == 0) {
        if (existing != nullptr) {
            takeOverAttributes(temporary.get(), *existing);
        } else {
            if (!newFileMode) {
                newFileMode = kNewFileMode & ~currentUmask();
            }
            (void)::fchmod(temporary.get(), *newFileMode);
        }
        // Where the file system cannot flush its files in one call, each is flushed now.
        if (!folder.flushedWhole) {
            error = ::fsync(temporary.get()) == 0 ? 0 : errno;
            file.flushed = error == 0;
        }
    }
    if (const int closeError = temporary.close(); error == 0) {
        error = closeError;
    }
    if (error != 0) {
        removeTemporary(file);
        staged.pop_back();
        return fail(target, error);
    }
    ++folder.staged;
    return {};
}

void SaveBatch::State::failStaged(std::size_t i, int error, std::vector<SaveFailure>& failures) {
    StagedFile& file = staged[i];
    removeTemporary(file);
    file.settled = true;
    failures.push_back({i, fail(file.target, error)});
}

// Every temporary file on disk: one flush of the file system for a folder of many, else one by
// one; where the one flush fails, one by one, so that each failure is known.
void SaveBatch::State::flush(std::vector<SaveFailure>& failures) {
    for (Folder& folder : folders) {
        if (folder.flushedWhole && folder.staged > kFlushedOneByOneUpTo &&
            ::syncfs(folder.descriptor.get()) == 0) {
            for (StagedFile& file : staged) {
                file.flushed = file.flushed || &folders[file.folder] == &folder;
            }
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (!staged[i].flushed && !staged[i].settled) {
            if (const int error = flushByName(staged[i].temporary)) {
                failStaged(i, error, failures);
            }
        }
    }
}

// Renames each flushed file over its target, or writes it in place where a rename cannot
// replace the target; signals wait until all are done.
void SaveBatch::State::putInPlace(std::vector<SaveFailure>& failures) {
    const SaveSignalsHeld held;
    for (std::size_t i = 0; i < staged.size(); ++i) {
        StagedFile& file = staged[i];
        if (file.settled) {
            continue;
        }
        // Renaming would part a target from its other names: it takes the bytes in place.
        if (!file.hardLinked) {
            if (::rename(file.temporary.c_str(), file.target.c_str()) == 0) {
                removed->forget(file.signalPlace);
                file.settled = true;
                folders[file.folder].renamedInto = true;
                continue;
            }
            if (const int error = errno; !file.exists || !renameCannotReplace(error)) {
                failStaged(i, error, failures);
                continue;
            }
        }
        // Hard links, a bind-mounted file, a file in a sticky folder: the new contents are safe
        // on disk in the temporary file, so the target may take them in place.
        const Result<std::string> bytes = readBack(file);
        if (const Result<void> written =
                bytes ? writeInPlace(file.target, *bytes) : Result<void>(bytes.problem());
            !written) {
            failures.push_back({i, written.problem()});
        }
        removeTemporary(file);
        file.settled = true;
    }
}

SaveBatch::State::~State() {
    for (StagedFile& file : staged) {
        if (!file.settled) {
            ::unlink(file.temporary.c_str());
        }
    }
}

SaveBatch::SaveBatch(Blocking blocking) : state_(std::make_unique<State>()) {
    state_->blocking = blocking;
}

SaveBatch::~SaveBatch() = default;

Result<bool> SaveBatch::add(const std::string& path, std::string_view bytes) {
    const Result<SaveTarget> saved = saveTargetOf(nativePath(path));
    if (!saved) {
        return saved.problem();
    }
    const std::filesystem::path& target = saved->path;
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) {
        return fail(target, errno);
    }
    if (exists && S_ISDIR(status.st_mode)) {
        return fail(target, EISDIR);
    }
    if (saved->openFile || (exists && !S_ISREG(status.st_mode))) {
        if (Result<void> written = writeDirectly(target, bytes, state_->blocking); !written) {
            return written.problem();
        }
        return false;
    }
    if (exists) {
        if (Result<void> writable = refuseUnwritable(target, status); !writable) {
            return writable.problem();
        }
    }
    const std::size_t before = state_->staged.size();
    if (Result<void> staged = state_->stage(target, exists ? &status : nullptr, bytes); !staged) {
        return staged.problem();
    }
    return state_->staged.size() > before;
}

std::size_t SaveBatch::staged() const {
    return state_->staged.size();
}

std::vector<SaveFailure> SaveBatch::commit() {
    std::vector<SaveFailure> failures;
    state_->flush(failures);
    state_->putInPlace(failures);
    for (Folder& folder : state_->folders) {
        if (folder.renamedInto && folder.descriptor.valid()) {
            (void)::fsync(
                folder.descriptor.get());  // where a file system cannot, the rename stands
        }
        folder.renamedInto = false;
        folder.staged = 0;
    }
    state_->staged.clear();
    state_->removed.reset();
    std::sort(failures.begin(), failures.end(),
              [](const SaveFailure& a, const SaveFailure& b) { return a.staged < b.staged; });
    return failures;
}

void useBinaryMode(std::FILE* /*file*/) {}

}  // namespace quendal

#endif
