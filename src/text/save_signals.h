#pragma once

// POSIX only: Windows ends a console program through a handler of its own, and its window has
// no signals.
#include <csignal>

namespace quendal {

/// While it lives, SIGINT, SIGTERM and SIGHUP remove the file at `path` before they take their
/// usual course, so that a save broken off leaves no temporary file behind. Signals the process
/// ignores stay ignored. One at a time; `path` must outlive it.
class RemovedOnSignal {
  public:
    explicit RemovedOnSignal(const char* path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;
};

/// While it lives, SIGINT, SIGTERM and SIGHUP wait for this thread: a step that must finish once
/// begun (a rename, a write in place) is not broken off halfway.
class SaveSignalsHeld {
  public:
    SaveSignalsHeld();
    ~SaveSignalsHeld();
    SaveSignalsHeld(const SaveSignalsHeld&) = delete;
    SaveSignalsHeld& operator=(const SaveSignalsHeld&) = delete;

  private:
    sigset_t before_{};
};

}  // namespace quendal
