#ifndef _WIN32

#include "text/save_signals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "support/temp_dir.h"

namespace quendal {
namespace {

namespace fs = std::filesystem;

// How a child that raised `signal` while a RemovedOnSignal watched `path` ended.
int endOfChildRaising(int signal, const fs::path& path, bool watched) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (watched) {
            const RemovedOnSignal removed(path.c_str());
            ::raise(signal);
        } else {
            ::raise(signal);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(RemovedOnSignal, TheFileGoesAndTheSignalStillEndsTheProcess) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        test::TempDir dir;
        const fs::path path = dir.path() / ".out.ABCDEF";
        test::writeBytes(path, "partial");
        const int status = endOfChildRaising(signal, path, true);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST(RemovedOnSignal, OnlyWhileItLives) {
    test::TempDir dir;
    const fs::path path = dir.path() / "kept";
    test::writeBytes(path, "kept");
    { const RemovedOnSignal removed(path.c_str()); }
    const int status = endOfChildRaising(SIGTERM, path, false);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(fs::exists(path));
}

TEST(RemovedOnSignal, AnIgnoredSignalStaysIgnored) {
    test::TempDir dir;
    const fs::path path = dir.path() / ".out.ABCDEF";
    test::writeBytes(path, "partial");
    void (*const before)(int) = std::signal(SIGHUP, SIG_IGN);
    const int status = endOfChildRaising(SIGHUP, path, true);
    std::signal(SIGHUP, before);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(fs::exists(path));
}

}  // namespace
}  // namespace quendal

#endif
