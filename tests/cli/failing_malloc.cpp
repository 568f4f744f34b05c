// Preloaded into a converter run by the tests (LD_PRELOAD, glibc only), never linked into the
// converter: replaces glibc's malloc family, so that C code (glibc's stdio and iconv, Little CMS)
// meets a failed allocation as well as C++ does. Every block still comes from glibc's own
// allocator (its __libc_ entry points), so glibc's malloc_usable_size stays right as it is.
//
// Allocations are counted from the start of main to its return only: the dynamic loader's and
// the static constructors' allocations, which no program can survive, are never failed.
//   QUENDAL_FAILING_MALLOC_NTH=N    the Nth counted allocation fails (ENOMEM), the others succeed
//   QUENDAL_FAILING_MALLOC_COUNT=F  the number counted is written to the file F at the end
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* memory, std::size_t size) noexcept;
void __libc_free(void* memory) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
}

namespace {

std::atomic<bool> counting{false};
std::atomic<std::uint64_t> counted{0};
std::uint64_t failing = 0;  // 0: none
const char* countFile = nullptr;

// True when this allocation is the one to fail; errno then says why, as glibc's would.
bool failsNow() {
    if (!counting.load(std::memory_order_relaxed)) {
        return false;
    }
    if (counted.fetch_add(1, std::memory_order_relaxed) + 1 != failing) {
        return false;
    }
    errno = ENOMEM;
    return true;
}

// Only what allocates nothing: this runs while the program's own allocator is being counted.
void writeCount() {
    if (countFile == nullptr) {
        return;
    }
    char digits[24];
    std::size_t start = sizeof digits;
    std::uint64_t value = counted.load();
    do {
        digits[--start] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    const int fd = ::open(countFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        (void)!::write(fd, digits + start, sizeof digits - start);
        ::close(fd);
    }
    countFile = nullptr;
}

std::uint64_t numberIn(const char* text) {
    std::uint64_t value = 0;
    for (; text != nullptr && *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + static_cast<std::uint64_t>(*text - '0');
    }
    return value;
}

using Main = int (*)(int, char**, char**);
Main realMain = nullptr;

int countedMain(int argc, char** argv, char** environment) {
    failing = numberIn(std::getenv("QUENDAL_FAILING_MALLOC_NTH"));
    countFile = std::getenv("QUENDAL_FAILING_MALLOC_COUNT");
    counting = true;
    const int status = realMain(argc, argv, environment);
    counting = false;
    writeCount();
    return status;
}

// A program that ends by exit() inside main still says how far it counted.
__attribute__((destructor)) void countAtExit() {
    counting = false;
    writeCount();
}

}  // namespace

// The C library calls main from here; the program's own main runs inside countedMain.
extern "C" int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(),
                                 void (*rtldFini)(), void* stackEnd) {
    using Start = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);
    const auto next = reinterpret_cast<Start>(::dlsym(RTLD_NEXT, "__libc_start_main"));
    realMain = main;
    return next(countedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

extern "C" {

void* malloc(std::size_t size) noexcept {
    return failsNow() ? nullptr : __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    return failsNow() ? nullptr : __libc_calloc(count, size);
}

// A failed realloc leaves the block as it was. realloc(p, 0) only frees: nothing to fail.
void* realloc(void* memory, std::size_t size) noexcept {
    if ((memory == nullptr || size != 0) && failsNow()) {
        return nullptr;
    }
    return __libc_realloc(memory, size);
}

void free(void* memory) noexcept {
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return failsNow() ? nullptr : __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return failsNow() ? nullptr : __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0 || alignment == 0) {
        return EINVAL;
    }
    const int saved = errno;  // posix_memalign reports by its result and leaves errno alone
    void* block = failsNow() ? nullptr : __libc_memalign(alignment, size);
    errno = saved;
    if (block == nullptr) {
        return ENOMEM;
    }
    *memory = block;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    return failsNow() ? nullptr : __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    return failsNow() ? nullptr : __libc_pvalloc(size);
}

}  // extern "C"
