#ifndef _WIN32

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "text/save_signals.h"

namespace quendal {
namespace {

constexpr std::array kSaveSignals = {SIGINT, SIGTERM, SIGHUP};

// Read by the handler, so only set where no signal of the three can come in between.
const char* volatile removedPath = nullptr;
std::array<struct sigaction, kSaveSignals.size()> previous{};
std::array<bool, kSaveSignals.size()> installed{};

std::size_t indexOf(int signal) {
    std::size_t i = 0;
    while (i + 1 < kSaveSignals.size() && kSaveSignals[i] != signal) {
        ++i;
    }
    return i;
}

// Removes the file, then hands the signal to what the process had set up before: the signal is
// blocked while this runs, so raising it again delivers it once the handler returns.
extern "C" void removeAndPassOn(int signal) {
    if (const char* path = removedPath) {
        ::unlink(path);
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

}  // namespace

RemovedOnSignal::RemovedOnSignal(const char* path) {
    const SaveSignalsHeld held;
    removedPath = path;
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

RemovedOnSignal::~RemovedOnSignal() {
    const SaveSignalsHeld held;
    for (std::size_t i = 0; i < kSaveSignals.size(); ++i) {
        if (installed[i]) {
            ::sigaction(kSaveSignals[i], &previous[i], nullptr);
        }
    }
    removedPath = nullptr;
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
