// Preloaded into a converter run by the tests (LD_PRELOAD), never linked into the converter:
// writes each flush (fsync, syncfs) and rename of the run to the file named by
// QUENDAL_SAVE_PROBE_LOG, and with QUENDAL_SAVE_PROBE_SIGNAL=N raises signal N
// - at the Kth flush of regular files (an fsync of one, or a syncfs), K being
//   QUENDAL_SAVE_PROBE_AT_FLUSH or 1: the moment temporary files are complete, not yet renamed;
// - or, with QUENDAL_SAVE_PROBE_AT_TEMPORARY=K, once the Kth temporary file is made (mkostemp):
//   a batch broken off while its outputs are still being written.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

void note(const char* what) {
    const char* log = std::getenv("QUENDAL_SAVE_PROBE_LOG");
    if (log == nullptr) {
        return;
    }
    const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        (void)!::write(fd, what, std::strlen(what));
        (void)!::write(fd, "\n", 1);
        ::close(fd);
    }
}

int numberIn(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::atoi(value) : otherwise;
}

// Raises the signal asked for when `count` reaches the moment `variable` names.
void raiseAt(const char* variable, int otherwise, int count) {
    const char* signal = std::getenv("QUENDAL_SAVE_PROBE_SIGNAL");
    if (signal != nullptr && count == numberIn(variable, otherwise)) {
        ::raise(std::atoi(signal));
    }
}

void flushedFiles() {
    static int flushes = 0;
    if (std::getenv("QUENDAL_SAVE_PROBE_AT_TEMPORARY") == nullptr) {
        raiseAt("QUENDAL_SAVE_PROBE_AT_FLUSH", 1, ++flushes);
    }
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    struct stat status {};
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    note(folder ? "fsync folder" : "fsync file");
    if (!folder) {
        flushedFiles();
    }
    return real(fd);
}

extern "C" int syncfs(int fd) {
    static const auto real = next<int (*)(int)>("syncfs");
    note("syncfs");
    flushedFiles();
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    note("rename");
    return real(from, to);
}

extern "C" int mkostemp(char* path, int flags) {
    static const auto real = next<int (*)(char*, int)>("mkostemp");
    static int made = 0;
    const int fd = real(path, flags);
    if (fd >= 0 && std::getenv("QUENDAL_SAVE_PROBE_AT_TEMPORARY") != nullptr) {
        raiseAt("QUENDAL_SAVE_PROBE_AT_TEMPORARY", 0, ++made);
    }
    return fd;
}
