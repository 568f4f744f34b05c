// Preloaded into a converter run by the tests (LD_PRELOAD), never linked into the converter:
// writes each fsync and rename of the run to the file named by QUENDAL_SAVE_PROBE_LOG, and with
// QUENDAL_SAVE_PROBE_SIGNAL=N raises signal N at the first fsync of a regular file, the moment a
// save's temporary file is complete and not yet renamed.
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
    if (const char* signal = std::getenv("QUENDAL_SAVE_PROBE_SIGNAL");
        signal != nullptr && !folder) {
        ::raise(std::atoi(signal));
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    note("rename");
    return real(from, to);
}
