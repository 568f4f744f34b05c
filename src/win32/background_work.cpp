#include "win32/background_work.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>

namespace quendal::win32 {
namespace {

// The worker is a thread of the system's own, not a detached std::thread: the threads library
// of this toolchain can lose a detached thread that is started while the one before it ends, and
// the window would then wait for work that never runs. The thread owns `work` from its start;
// the window waits on the thread's handle, which is signalled when it has run and ended.
DWORD WINAPI runWork(void* parameter) {
    const std::unique_ptr<std::function<void()>> work(
        static_cast<std::function<void()>*>(parameter));
    (*work)();
    return 0;
}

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
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    const HANDLE worker = CreateThread(nullptr, 0, runWork, owned.get(), 0, nullptr);
    if (worker == nullptr) {
        (*owned)();  // no thread to run it on: the window waits as it did before
        return true;
    }
    static_cast<void>(owned.release());  // the worker owns it now
    for (;;) {
        // MWMO_INPUTAVAILABLE: messages already seen but left in the queue wake it too.
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(1, &worker, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0) {
            CloseHandle(worker);
            return true;
        }
        if (!dispatchWaitingMessages()) {
            CloseHandle(worker);  // the worker runs on, owning its work
            return false;
        }
    }
}

}  // namespace quendal::win32
