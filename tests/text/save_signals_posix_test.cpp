#ifndef _WIN32

#include "text/save_signals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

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

// A batch of saves registers many temporary files, beside a single save of its own.
TEST(RemovedOnSignal, EveryPathOfEveryOneAliveGoesButThoseForgotten) {
    test::TempDir dir;
    std::vector<std::string> batchPaths;
    for (int i = 0; i < 150; ++i) {  // more than fit in one block of the registry
        batchPaths.push_back((dir.path() / (".batch." + std::to_string(i))).string());
        test::writeBytes(batchPaths.back(), "partial");
    }
    const fs::path single = dir.path() / ".single";
    const fs::path renamed = dir.path() / ".renamed";
    const fs::path ended = dir.path() / ".ended";
    for (const fs::path& path : {single, renamed, ended}) {
        test::writeBytes(path, "partial");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        RemovedOnSignal batch;
        for (const std::string& path : batchPaths) {
            batch.add(path.c_str());
        }
        batch.forget(batch.add(renamed.c_str()));
        { const RemovedOnSignal gone(ended.c_str()); }
        const RemovedOnSignal beside(single.c_str());
        ::raise(SIGTERM);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(test::namesIn(dir.path()), (std::set<std::string>{".ended", ".renamed"}));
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
