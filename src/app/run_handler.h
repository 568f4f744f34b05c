#pragma once

#include <functional>
#include <string>

namespace quendal {

/// What a window front does around every handler it runs.
class WindowFront {
  public:
    WindowFront() = default;
    virtual ~WindowFront() = default;
    WindowFront(const WindowFront&) = delete;
    WindowFront& operator=(const WindowFront&) = delete;

    /// The application's default handler: a modal box showing `message`, what an exception that
    /// escaped a handler said. Returns when the user has read it.
    virtual void unexpectedErrorBox(const std::string& message) = 0;
    /// Shows the window state the handlers hold in the window's controls.
    virtual void showState() = 0;
};

/// Runs one handler as every front does. Either way the window then shows the state the handler
/// left: one that fails halfway has often changed the state already. An exception that escapes
/// the handler then goes to the application's default handler, and the window carries on.
/// Returns whether the handler returned normally.
bool runHandler(WindowFront& front, const std::function<void()>& handler);

}  // namespace quendal
