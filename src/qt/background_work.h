#pragma once

#include <functional>

namespace quendal::qt {

/// Runs `work` on a thread of its own while the event loop goes on: the windows repaint and can
/// be closed, but no window takes input, so no handler starts meanwhile. True once the work is
/// done; false when the last window was closed (or the application quit) first, the thread then
/// left to itself: `work` must own what it touches and throw nothing.
bool runInBackground(std::function<void()> work);

}  // namespace quendal::qt
