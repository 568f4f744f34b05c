// Two files written together, against what only POSIX systems let a test do: another user's
// file in a shared folder, and signals that kill the writer at any moment.
#ifndef _WIN32

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "support/other_user.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

namespace quendal {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// In a shared folder (sticky, as /tmp) a file of another user cannot be renamed over: the
// second file fails only once the first is in place, which must then get its old contents back.
TEST(WriteFilesTogether, TheFirstGetsItsOldContentsBackWhenTheSecondCannotBePutInPlace) {
    if (!test::canRunAsNobody()) {
        GTEST_SKIP() << "switching to the user nobody needs the superuser";
    }
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all | fs::perms::sticky_bit);
    const std::string chart = dir.write("chart.pdf", "old chart");
    const std::string chartTemplate = dir.write("chart.pdf.cgats", "old template");
    test::giveToNobody(chart.c_str());
    fs::permissions(chartTemplate, fs::perms::owner_all | fs::perms::group_all |
                                       fs::perms::others_read | fs::perms::others_write);
    const int status = test::runAsNobody([&] {
        const Result<void> written =
            writeFilesTogether({chart, "new chart"}, {chartTemplate, "new template"});
        if (written) {
            return 1;
        }
        return written.problem().reason() == chartTemplate + ": Operation not permitted" ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(chart), "old chart");
    EXPECT_EQ(readBytes(chartTemplate), "old template");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

// Large enough that writing the first takes a while.
constexpr std::size_t kFirstBytes = 256 * 1024;
constexpr long kGenerationsPerWriter = 1000000;

std::string firstBytesOf(long generation) {
    std::string bytes = std::to_string(generation) + "\n";
    bytes.resize(kFirstBytes, '.');
    return bytes;
}

// The generation a file holds, or -1 when it holds no whole one.
long generationIn(const fs::path& path, std::size_t size) {
    const std::string bytes = readBytes(path);
    const long generation = std::stol(bytes);
    if (bytes.size() != size ||
        bytes !=
            (size == kFirstBytes ? firstBytesOf(generation) : std::to_string(generation) + "\n")) {
        return -1;
    }
    return generation;
}

sigset_t catchableKills() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&set, signal);
    }
    return set;
}

// Writes the pair again and again, each time a generation of its own, until killed. Started
// with the catchable kills held, so that one sent before their default comes back waits for it
// (a shell's background job starts with SIGINT ignored).
[[noreturn]] void writeUntilKilled(const fs::path& first, const fs::path& second, long writer) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, SIG_DFL);
    }
    const sigset_t kills = catchableKills();
    ::pthread_sigmask(SIG_UNBLOCK, &kills, nullptr);
    for (long generation = writer * kGenerationsPerWriter;; ++generation) {
        const std::string firstBytes = firstBytesOf(generation);
        if (!writeFilesTogether({first.string(), firstBytes},
                                {second.string(), std::to_string(generation) + "\n"})) {
            std::abort();  // not the signal sent: the test sees it
        }
    }
}

// Ctrl+C, kill and a closed terminal wait for the pair: both old or both new, and no file left
// beside them. SIGKILL cannot wait: between the two renames it leaves the new first beside the
// old second, never anything else, and may leave a file of its own beside them.
TEST(WriteFilesTogether, SurvivesAThousandKillsWhole) {
    // Under libfaketime (the suite's run a year ahead) every process shares one lock around the
    // clock; a writer killed while it holds it would stop every other process of the run. The
    // kills test no date: the plain run of the suite has them.
    if (std::getenv("FAKETIME") != nullptr) {
        GTEST_SKIP() << "killed at random moments, a process would leave libfaketime's lock held";
    }
    TempDir dir;
    const fs::path first = dir.path() / "chart.pdf";
    const fs::path second = dir.path() / "chart.pdf.cgats";
    ASSERT_TRUE(writeFilesTogether({first.string(), firstBytesOf(0)}, {second.string(), "0\n"}));
    std::mt19937 random(37);
    std::uniform_int_distribution<int> microseconds(0, 3000);  // a few pairs long
    int parted = 0;
    for (long kill = 1; kill <= 1000; ++kill) {
        const int signal = std::array{SIGINT, SIGTERM, SIGHUP, SIGKILL}[kill % 4];
        const sigset_t kills = catchableKills();
        sigset_t before;
        ::pthread_sigmask(SIG_BLOCK, &kills, &before);
        const pid_t writer = ::fork();
        if (writer == 0) {
            writeUntilKilled(first, second, kill);
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        ASSERT_GE(writer, 0);
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(writer, signal);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;

        const long firstGeneration = generationIn(first, kFirstBytes);
        const long secondGeneration =
            generationIn(second, std::to_string(firstGeneration).size() + 1);
        ASSERT_GE(firstGeneration, 0) << "kill " << kill;
        if (signal != SIGKILL || firstGeneration == secondGeneration) {
            ASSERT_EQ(firstGeneration, secondGeneration)
                << "kill " << kill << ", signal " << signal;
        } else {
            ++parted;  // the new first, the second of the generation before
            ASSERT_GT(firstGeneration, generationIn(second, readBytes(second).size()));
        }
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "chart.pdf" && name != "chart.pdf.cgats") {
                ASSERT_EQ(signal, SIGKILL) << name << " left after kill " << kill;
                fs::remove(entry.path());
            }
        }
        if (firstGeneration != secondGeneration) {
            // Mended, so that the next kill starts from a whole pair.
            ASSERT_TRUE(
                writeFilesTogether({first.string(), firstBytesOf(firstGeneration)},
                                   {second.string(), std::to_string(firstGeneration) + "\n"}));
        }
    }
    RecordProperty("parted_by_sigkill", parted);
}

}  // namespace
}  // namespace quendal

#endif
