#pragma once

// POSIX only: Windows ends a console program through a handler of its own, and its window has
// no signals.
#include <csignal>
#include <cstddef>
#include <memory>

namespace quendal {

/// While it lives, SIGINT, SIGTERM and SIGHUP remove the files it holds before they take their
/// usual course, so that a save broken off leaves no temporary file behind. Signals the process
/// ignores stay ignored. Several may live at once, on any threads (a batch of saves and a single
/// save beside it); each is changed only by the thread that made it. A path must outlive its
/// place here.
class RemovedOnSignal {
  public:
    RemovedOnSignal();
    explicit RemovedOnSignal(const char* path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

    /// Removes `path` too on a signal; its place, for forget().
    std::size_t add(const char* path);
    /// No longer removes the path at `place` (renamed into its target, or removed already).
    void forget(std::size_t place);

    struct Registration;  // what the signal handler reads

  private:
    std::unique_ptr<Registration> registration_;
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
