#ifndef _WIN32

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>
#include <vector>

#include "text/save_signals.h"

namespace quendal {
namespace {

constexpr std::array kSaveSignals = {SIGINT, SIGTERM, SIGHUP};
// Paths are kept in blocks that never move, so that the handler may read them while more are
// added: a batch of a thousand saves adds a thousand.
constexpr std::size_t kPathsPerBlock = 64;

static_assert(std::atomic<const char*>::is_always_lock_free &&
                  std::atomic<std::size_t>::is_always_lock_free,
              "the signal handler reads these: they must be lock-free");

struct PathBlock {
    std::array<std::atomic<const char*>, kPathsPerBlock> paths{};
    std::atomic<std::size_t> used{0};
    std::atomic<PathBlock*> next{nullptr};
};

}  // namespace

struct RemovedOnSignal::Registration {
    std::vector<std::unique_ptr<PathBlock>> blocks;  // changed by the owning thread only
    PathBlock* first = nullptr;  // what the handler starts from: blocks may move, a block never
    std::size_t added = 0;
    std::atomic<Registration*> next{nullptr};
    Registration* before = nullptr;
};

namespace {

// Every registration alive, newest first: the handler walks them. They are linked and unlinked
// under the mutex with the signals held, so no handler on that thread sees half a change.
std::mutex registryMutex;
std::atomic<RemovedOnSignal::Registration*> registered{nullptr};
std::array<struct sigaction, kSaveSignals.size()> previous{};
std::array<bool, kSaveSignals.size()> installed{};

std::size_t indexOf(int signal) {
    std::size_t i = 0;
    while (i + 1 < kSaveSignals.size() && kSaveSignals[i] != signal) {
        ++i;
    }
    return i;
}

// Removes the files, then hands the signal to what the process had set up before: the signal is
// blocked while this runs, so raising it again delivers it once the handler returns.
extern "C" void removeAndPassOn(int signal) {
    for (auto* registration = registered.load(); registration != nullptr;
         registration = registration->next.load()) {
        for (PathBlock* block = registration->first; block != nullptr; block = block->next.load()) {
            const std::size_t used = block->used.load();
            for (std::size_t i = 0; i < used; ++i) {
                if (const char* path = block->paths[i].load()) {
                    ::unlink(path);
                }
            }
        }
    }
    ::sigaction(signal, &previous[indexOf(signal)], nullptr);
    ::raise(signal);
}

sigset_t saveSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSaveSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

void installHandlers() {
    struct sigaction action {};
    action.sa_handler = removeAndPassOn;
    action.sa_mask = saveSignalSet();
    for (std::size_t i = 0; i < kSaveSignals.size(); ++i) {
        installed[i] = false;
        if (::sigaction(kSaveSignals[i], nullptr, &previous[i]) != 0 ||
            previous[i].sa_handler == SIG_IGN) {
            continue;
        }
        installed[i] = ::sigaction(kSaveSignals[i], &action, nullptr) == 0;
    }
}

void restoreHandlers() {
    for (std::size_t i = 0; i < kSaveSignals.size(); ++i) {
        if (installed[i]) {
            ::sigaction(kSaveSignals[i], &previous[i], nullptr);
        }
    }
}

void link(RemovedOnSignal::Registration& registration) {
    const SaveSignalsHeld held;
    const std::lock_guard lock(registryMutex);
    RemovedOnSignal::Registration* first = registered.load();
    if (first == nullptr) {
        installHandlers();
    } else {
        first->before = &registration;
    }
    registration.next.store(first);
    registered.store(&registration);
}

void unlink(RemovedOnSignal::Registration& registration) {
    const SaveSignalsHeld held;
    const std::lock_guard lock(registryMutex);
    RemovedOnSignal::Registration* next = registration.next.load();
    if (registration.before != nullptr) {
        registration.before->next.store(next);
    } else {
        registered.store(next);
    }
    if (next != nullptr) {
        next->before = registration.before;
    }
    if (registered.load() == nullptr) {
        restoreHandlers();
    }
}

}  // namespace

RemovedOnSignal::RemovedOnSignal() : registration_(std::make_unique<Registration>()) {
    registration_->blocks.push_back(std::make_unique<PathBlock>());
    registration_->first = registration_->blocks.front().get();
    link(*registration_);
}

RemovedOnSignal::RemovedOnSignal(const char* path) : RemovedOnSignal() {
    add(path);
}

RemovedOnSignal::~RemovedOnSignal() {
    unlink(*registration_);
}

std::size_t RemovedOnSignal::add(const char* path) {
    PathBlock* block = registration_->blocks.back().get();
    std::size_t used = block->used.load();
    if (used == kPathsPerBlock) {
        registration_->blocks.push_back(std::make_unique<PathBlock>());
        PathBlock* fresh = registration_->blocks.back().get();
        block->next.store(fresh);
        block = fresh;
        used = 0;
    }
    // The path first, then the count that lets the handler read it.
    block->paths[used].store(path);
    block->used.store(used + 1);
    return registration_->added++;
}

void RemovedOnSignal::forget(std::size_t place) {
    registration_->blocks[place / kPathsPerBlock]->paths[place % kPathsPerBlock].store(nullptr);
}

SaveSignalsHeld::SaveSignalsHeld() {
    const sigset_t set = saveSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &before_);
}

SaveSignalsHeld::~SaveSignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace quendal

#endif
