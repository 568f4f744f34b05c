// Saving and reading among other users, links and pipes: who may write what, what a save keeps,
// and that the window's way of opening files never waits.
#ifndef _WIN32

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "support/other_user.h"
#include "support/temp_dir.h"
#include "text/file_error.h"
#include "text/text_file.h"

namespace quendal {
namespace {

namespace fs = std::filesystem;
using test::namesIn;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// The errno value of the problem a save of `path` met, as its reason words it: 0 when it saved,
// 255 for a reason of none of these.
int errnoOf(const Result<void>& saved, const std::string& path) {
    if (saved) {
        return 0;
    }
    for (const int error : {EACCES, EPERM, EBUSY, EXDEV, ENOENT, EISDIR}) {
        if (saved.problem().reason() == fileReason(path, errnoCode(error))) {
            return error;
        }
    }
    return 255;
}

int saveAsNobody(const std::string& path, std::string_view bytes) {
    return test::runAsNobody([&] { return errnoOf(writeFileReplacing(path, bytes), path); });
}

#define SKIP_UNLESS_NOBODY_CAN_RUN()                                        \
    if (!test::canRunAsNobody()) {                                          \
        GTEST_SKIP() << "switching to the user nobody needs the superuser"; \
    }

TEST(SavingAsAnotherUser, AFileTheCallerMayNotWriteIsLeftAlone) {
    SKIP_UNLESS_NOBODY_CAN_RUN();
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);  // anyone may create and rename here
    const struct {
        const char* what;
        bool nobodysOwn;
        fs::perms mode;
    } cases[] = {
        {"the superuser's 0644 file", false,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read},
        {"its own r--rw-r-- file", true,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write |
             fs::perms::others_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("out");
        writeBytes(path, "old");
        if (c.nobodysOwn) {
            test::giveToNobody(path.c_str());
        }
        fs::permissions(path, c.mode);
        const struct stat before = statusOf(path);
        EXPECT_EQ(saveAsNobody(path, "new"), EACCES);
        EXPECT_EQ(readBytes(path), "old");
        const struct stat after = statusOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out"});
        fs::remove(path);
    }
}

// Where the new file cannot take the old one's place, a file the caller may write is written over.
TEST(SavingAsAnotherUser, AWritableFileThatCannotBeReplacedIsWrittenInPlace) {
    SKIP_UNLESS_NOBODY_CAN_RUN();
    const struct {
        const char* what;
        fs::perms folderMode;
    } cases[] = {
        {"a folder the caller may not write", fs::perms::owner_all | fs::perms::group_read |
                                                  fs::perms::group_exec | fs::perms::others_read |
                                                  fs::perms::others_exec},
        // As /tmp: anyone may create, but only a file's owner may rename over it.
        {"a sticky folder, the file another's", fs::perms::all | fs::perms::sticky_bit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;  // the superuser's
        fs::permissions(dir.path(), c.folderMode);
        const std::string path = dir.file("out");
        writeBytes(path, "old contents, longer than the new");
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write);
        const struct stat before = statusOf(path);
        EXPECT_EQ(saveAsNobody(path, "new"), 0);
        EXPECT_EQ(readBytes(path), "new");
        const struct stat after = statusOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, 0u);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out"});
    }
}

TEST(SavingAsAnotherUser, ANewFileInAFolderTheCallerMayNotWriteGivesTheSystemsReason) {
    SKIP_UNLESS_NOBODY_CAN_RUN();
    TempDir dir;  // 0755, the superuser's
    EXPECT_EQ(saveAsNobody(dir.file("new"), "new"), EACCES);
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

constexpr int kNoMountNamespace = 77;

// Saves to `target` with `source` bind-mounted over it, in a mount namespace of a child's own
// so that the mount ends with it: the errno value of the problem met, 0 when it saved.
int saveOverABindMount(const std::string& source, const std::string& target,
                       std::string_view bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            ::_exit(kNoMountNamespace);
        }
        ::_exit(errnoOf(writeFileReplacing(target, bytes), target));
    }
    int raw = 0;
    if (child < 0 || ::waitpid(child, &raw, 0) != child || !WIFEXITED(raw)) {
        return -1;
    }
    return WEXITSTATUS(raw);
}

// A bind-mounted file cannot be renamed over (EBUSY), but it can be written.
TEST(Saving, ABindMountedFileIsWrittenInPlace) {
    TempDir dir;
    const std::string source = dir.file("source");
    const std::string target = dir.file("target");
    writeBytes(source, "old contents, longer than the new");
    writeBytes(target, "hidden under the mount");
    const int result = saveOverABindMount(source, target, "new");
    if (result == kNoMountNamespace) {
        GTEST_SKIP() << "no mount namespace of our own here (needs the superuser)";
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readBytes(source), "new");
    EXPECT_EQ(readBytes(target), "hidden under the mount");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"source", "target"}));
}

TEST(SavingAsAnotherUser, TheSuperuserKeepsAFilesOwnerGroupAndMode) {
    SKIP_UNLESS_NOBODY_CAN_RUN();
    TempDir dir;
    const std::string path = dir.file("out");
    writeBytes(path, "old");
    test::giveToNobody(path.c_str());
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const struct stat before = statusOf(path);
    EXPECT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
    const struct stat after = statusOf(path);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST(Saving, AFileWithOtherHardLinksKeepsThem) {
    TempDir dir;
    const std::string path = dir.file("out");
    writeBytes(path, "old contents, longer than the new");
    fs::create_hard_link(path, dir.path() / "other name");
    EXPECT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(readBytes(dir.path() / "other name"), "new");
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"other name", "out"}));
}

// A batch of saves: two files replaced (one with another name), one new, in two folders.
class SavingABatch : public ::testing::Test {
  protected:
    SavingABatch() {
        fs::create_directory(dir.path() / "other");
        writeBytes(dir.path() / "a", "old a");
        writeBytes(dir.path() / "b", "old b");
        fs::create_hard_link(dir.path() / "b", dir.path() / "other" / "b too");
    }

    void stageAll(SaveBatch& batch) {
        EXPECT_TRUE(batch.add(dir.file("a"), "new a").value());
        EXPECT_TRUE(batch.add(dir.file("b"), "new b").value());
        EXPECT_TRUE(batch.add(dir.file("other/c"), "new c").value());
        EXPECT_EQ(batch.staged(), 3u);
    }

    void expectAsBefore() {
        EXPECT_EQ(readBytes(dir.path() / "a"), "old a");
        EXPECT_EQ(readBytes(dir.path() / "b"), "old b");
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a", "b", "other"}));
        EXPECT_EQ(namesIn(dir.path() / "other"), std::set<std::string>{"b too"});
    }

    TempDir dir;
};

TEST_F(SavingABatch, NoTargetChangesUntilTheCommitPutsThemAllInPlace) {
    SaveBatch batch;
    stageAll(batch);
    // Three temporary files wait beside their targets, which are as they were.
    EXPECT_EQ(namesIn(dir.path()).size(), 5u);
    EXPECT_EQ(namesIn(dir.path() / "other").size(), 2u);
    EXPECT_EQ(readBytes(dir.path() / "a"), "old a");
    EXPECT_EQ(readBytes(dir.path() / "b"), "old b");

    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(batch.staged(), 0u);
    EXPECT_EQ(readBytes(dir.path() / "a"), "new a");
    EXPECT_EQ(readBytes(dir.path() / "b"), "new b");
    EXPECT_EQ(readBytes(dir.path() / "other" / "b too"), "new b");  // written in place
    EXPECT_EQ(readBytes(dir.path() / "other" / "c"), "new c");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a", "b", "other"}));
    EXPECT_EQ(namesIn(dir.path() / "other"), (std::set<std::string>{"b too", "c"}));

    // The batch takes more after a commit.
    EXPECT_TRUE(batch.add(dir.file("a"), "newer a").value());
    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(readBytes(dir.path() / "a"), "newer a");
}

TEST_F(SavingABatch, ABatchDroppedUncommittedLeavesEveryTargetAsItWas) {
    {
        SaveBatch batch;
        stageAll(batch);
    }
    expectAsBefore();
}

TEST_F(SavingABatch, ASaveThatCannotBePutInPlaceFailsAloneWithTheSystemsReason) {
    SaveBatch batch;
    stageAll(batch);
    // a turns into a folder before the commit: no rename can replace it.
    fs::remove(dir.path() / "a");
    fs::create_directories(dir.path() / "a" / "inside");
    const std::vector<SaveFailure> failures = batch.commit();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].staged, 0u);
    EXPECT_EQ(failures[0].problem.reason(), dir.file("a") + ": Is a directory");
    EXPECT_EQ(readBytes(dir.path() / "b"), "new b");
    EXPECT_EQ(readBytes(dir.path() / "other" / "c"), "new c");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a", "b", "other"}));
    EXPECT_EQ(namesIn(dir.path() / "a"), std::set<std::string>{"inside"});
}

TEST_F(SavingABatch, ASaveRefusedWhenStagedLeavesItsTargetAndTheOthersGoIn) {
    SaveBatch batch;
    EXPECT_TRUE(batch.add(dir.file("a"), "new a").value());
    EXPECT_FALSE(batch.add(dir.file("no such folder/x"), "lost"));
    EXPECT_FALSE(batch.add(dir.file("other"), "lost"));  // a folder
    EXPECT_EQ(batch.staged(), 1u);
    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(readBytes(dir.path() / "a"), "new a");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a", "b", "other"}));
}

// Devices and pipes take their bytes as they come, never through a temporary file.
TEST_F(SavingABatch, ADeviceIsWrittenAtOnce) {
    SaveBatch batch;
    EXPECT_FALSE(batch.add("/dev/null", "gone").value());
    EXPECT_EQ(batch.staged(), 0u);
    const Result<bool> full = batch.add("/dev/full", "no room");
    ASSERT_FALSE(full);
    EXPECT_EQ(full.problem().reason().rfind("/dev/full: ", 0), 0u) << full.problem().reason();
}

TEST(Saving, ANewFileGetsTheModeOfAnyNewFile) {
    TempDir dir;
    const mode_t mask = ::umask(027);
    EXPECT_TRUE(writeFileReplacing(dir.file("out"), "new"));
    ::umask(mask);
    EXPECT_EQ(statusOf(dir.path() / "out").st_mode & 07777, 0640u);
}

class Pipe : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

    TempDir dir;
    std::string path = dir.file("pipe");
};

// A hang here would be the fault itself.
TEST_F(Pipe, TheWindowsWayRefusesToReadOne) {
    const Result<TextList> read = loadTextFile(path, std::nullopt, "UTF-8", Blocking::Never);
    ASSERT_FALSE(read) << "a pipe was read";
    EXPECT_EQ(read.problem().reason(), path + ": not a regular file");
}

TEST_F(Pipe, TheWindowsWaySavesToOneOnlyWhileSomeoneReads) {
    const Result<void> unread = writeFileReplacing(path, "curves", Blocking::Never);
    ASSERT_FALSE(unread) << "saved to a pipe nobody reads";
    EXPECT_EQ(unread.problem().reason(), path + ": no program is reading from this pipe");
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(writeFileReplacing(path, "curves", Blocking::Never));
    char received[16] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), 6);
    ::close(reader);
    EXPECT_EQ(std::string(received), "curves");
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST(Loading, FilesThatCannotBeReadGiveTheSystemsReason) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    const std::pair<std::string, std::string> kCases[] = {
        {dir.file("missing"), "No such file or directory"},
        {dir.file("folder"), "Is a directory"},
    };
    for (const auto& [path, reason] : kCases) {
        SCOPED_TRACE(path);
        const Result<TextList> read = loadTextFile(path, std::nullopt, "UTF-8");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.problem().reason(), path + ": " + reason);
        EXPECT_EQ(missingFileReason(path), path + ": " + reason);
    }
}

TEST(LoadingAsAnotherUser, AFileTheCallerMayNotReadGivesTheSystemsReason) {
    SKIP_UNLESS_NOBODY_CAN_RUN();
    TempDir dir;
    const std::string path = dir.file("private.den.txt");
    writeBytes(path, "CGATS\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::runAsNobody([&] {
                  const Result<TextList> read = loadTextFile(path, std::nullopt, "UTF-8");
                  return read ? 1 : read.problem().reason() == path + ": Permission denied" ? 0 : 2;
              }),
              0);
}

}  // namespace
}  // namespace quendal

#endif
