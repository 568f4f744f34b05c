#pragma once

#include <functional>

namespace quendal::win32 {

/// Runs `work` on a thread of its own while this thread goes on dispatching messages: the
/// windows repaint, answer messages sent to them and can be closed, but mouse and keyboard
/// input, drops and posted commands are dropped, so no handler starts meanwhile. True once the
/// work is done; false when WM_QUIT came first (the window was closed), which is posted again
/// for the message loop, the thread then left to itself: `work` must own what it touches and
/// throw nothing.
bool runInBackground(std::function<void()> work);

}  // namespace quendal::win32
