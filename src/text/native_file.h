#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/problem.h"

namespace quendal {

/// Whether opening a file may wait. The window never waits, so it refuses to read anything but a
/// regular file and opens a pipe or device it saves to without waiting for a reader; the
/// converter waits on them, as cat does.
enum class Blocking { Never, Allowed };

/// std::fopen for a path of any name: Windows opens it by its wide-character name, so names
/// outside the ANSI code page open too.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

/// Opens a file to read its bytes; the caller closes it. A problem with the system's reason when
/// it cannot be opened, is a folder, or (with Blocking::Never) is no regular file.
Result<std::FILE*> openForReading(const std::filesystem::path& path, Blocking blocking);

/// Where a save of `path` writes: links followed to the file they name. `openFile` tells that the
/// path led through a link to a file a process holds open (/dev/stdout, /proc/self/fd/N), which
/// is written into directly, never replaced. A problem for a link that cannot be read, or a loop
/// of links.
struct SaveTarget {
    std::filesystem::path path;
    bool openFile = false;
};
Result<SaveTarget> saveTargetOf(const std::filesystem::path& path);

/// A save of a batch that could not be put in place: its place among the saves staged since the
/// last commit (0 first), and why, with the system's reason.
struct SaveFailure {
    std::size_t staged = 0;
    Problem problem;
};

/// Saves of many files that reach the disk together, as a batch of conversions makes them. Each
/// keeps the promise of writeFileReplacing (text_file.h), but the flushes are shared: add()
/// writes the bytes to a temporary file beside the target and changes no target; commit() flushes
/// every temporary file at once, renames each over its target and then flushes each folder once.
/// A target holds its old contents until commit() and all of the new ones, on disk, after it.
/// Targets that are no regular file are written by add() at once, as is a file that must be
/// written in place because its folder takes no temporary file. Until commit(), SIGINT, SIGTERM
/// and SIGHUP remove every temporary file, and they wait while the renames run; a batch
/// destroyed uncommitted removes them too. On Windows add() saves each file at once.
class SaveBatch {
  public:
    explicit SaveBatch(Blocking blocking = Blocking::Never);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// Stages `bytes` for `path`: true when they wait for commit(), false when they are in place
    /// already. A problem with the system's reason, the target then as it was.
    Result<bool> add(const std::string& path, std::string_view bytes);
    /// How many saves wait for commit().
    std::size_t staged() const;
    /// Puts every staged save in place; the saves that could not be, each target then as it was.
    /// Nothing is staged afterwards.
    std::vector<SaveFailure> commit();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Makes `file` pass bytes through unchanged: Windows opens the standard streams in text mode,
/// which would turn every CR LF written into CR CR LF.
void useBinaryMode(std::FILE* file);

}  // namespace quendal
