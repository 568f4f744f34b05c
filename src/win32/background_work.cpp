#include "win32/background_work.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <thread>

namespace quendal::win32 {
namespace {

// Signalled by the worker when its work is done; closed by whichever side lets go last.
class DoneEvent {
  public:
    DoneEvent() : handle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~DoneEvent() {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
        }
    }
    DoneEvent(const DoneEvent&) = delete;
    DoneEvent& operator=(const DoneEvent&) = delete;

    HANDLE handle() const { return handle_; }

  private:
    HANDLE handle_;
};

// What the user does to a window, and the commands tests post in place of clicks. The system
// keys stay: Alt+F4 closes the window.
bool isInput(const MSG& message) {
    const UINT id = message.message;
    const bool key = id >= WM_KEYFIRST && id <= WM_KEYLAST && id != WM_SYSKEYDOWN &&
                     id != WM_SYSKEYUP && id != WM_SYSCHAR;
    const bool mouse = id >= WM_MOUSEFIRST && id <= WM_MOUSELAST;
    return key || mouse || id == WM_DROPFILES || id == WM_COMMAND;
}

// False once WM_QUIT has been taken (and posted again).
bool dispatchWaitingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (!isInput(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else if (message.message == WM_DROPFILES) {
            DragFinish(reinterpret_cast<HDROP>(message.wParam));
        }
    }
    return true;
}

}  // namespace

bool runInBackground(std::function<void()> work) {
    auto done = std::make_shared<DoneEvent>();
    if (done->handle() == nullptr) {
        work();  // no event to wait on: the window waits as it did before
        return true;
    }
    std::thread([done, work = std::move(work)] {
        work();
        SetEvent(done->handle());
    }).detach();
    const HANDLE event = done->handle();
    for (;;) {
        // MWMO_INPUTAVAILABLE: messages already seen but left in the queue wake it too.
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0) {
            return true;
        }
        if (!dispatchWaitingMessages()) {
            return false;
        }
    }
}

}  // namespace quendal::win32
