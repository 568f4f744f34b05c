// The Win32 wait for background work, on a window of the test's own: while the work hangs the
// window answers what other threads send it and drops posted input; closing it ends the wait;
// many short works in a row each run and end.

#include "win32/background_work.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace quendal::win32 {
namespace {

constexpr DWORD kGenerousMilliseconds = 20000;
constexpr int kQuitCode = 7;

std::atomic<int> commandsHandled{0};

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        ++commandsHandled;
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(kQuitCode);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A shown top-level window of the test's thread, destroyed with the test.
class TestWindow {
  public:
    TestWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"QuendalBackgroundWorkTest";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, windowClass.lpszClassName, L"waiting", WS_OVERLAPPEDWINDOW, 0,
                                  0, 200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    ~TestWindow() {
        if (IsWindow(window_)) {
            DestroyWindow(window_);
        }
        MSG quit{};
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // leaves no quit behind
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND get() const { return window_; }

  private:
    HWND window_ = nullptr;
};

// An event the work waits on, as a read waits on a stalled mount.
struct Gate {
    Gate() : handle(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Gate() { CloseHandle(handle); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    HANDLE handle;
};

TEST(Win32BackgroundWork, TheWindowAnswersAndTakesNoInputUntilTheWorkEnds) {
    const TestWindow window;
    const auto gate = std::make_shared<Gate>();
    const auto result = std::make_shared<std::atomic<int>>(0);
    commandsHandled = 0;
    bool answered = false;
    std::wstring titleSeen;
    std::thread user([&] {
        PostMessageW(window.get(), WM_COMMAND, 1, 0);  // a click, as the window tests post it
        PostMessageW(window.get(), WM_KEYDOWN, VK_SPACE, 0);
        DWORD_PTR ignored = 0;
        answered =
            SendMessageTimeoutW(window.get(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"answered"),
                                SMTO_NORMAL, kGenerousMilliseconds, &ignored) != 0;
        wchar_t title[32] = {};
        GetWindowTextW(window.get(), title, 32);
        titleSeen = title;
        SetEvent(gate->handle);
    });
    const bool finished = runInBackground([gate, result] {
        WaitForSingleObject(gate->handle, INFINITE);
        *result = 42;
    });
    user.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(*result, 42);
    EXPECT_TRUE(answered);
    EXPECT_EQ(titleSeen, L"answered");
    EXPECT_EQ(commandsHandled, 0);
}

TEST(Win32BackgroundWork, ClosingTheWindowEndsTheWaitAndPassesTheQuitOn) {
    const TestWindow window;
    const auto gate = std::make_shared<Gate>();
    const auto result = std::make_shared<std::atomic<int>>(0);
    std::thread user([&] { PostMessageW(window.get(), WM_CLOSE, 0, 0); });
    const bool finished = runInBackground([gate, result] {
        WaitForSingleObject(gate->handle, INFINITE);
        *result = 42;
    });
    user.join();
    EXPECT_FALSE(finished);
    EXPECT_FALSE(IsWindow(window.get()));
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, static_cast<WPARAM>(kQuitCode));
    EXPECT_EQ(*result, 0);
    SetEvent(gate->handle);  // the abandoned work ends with the test, unseen
}

TEST(Win32BackgroundWork, ShortWorksBackToBackEachRunAndEnd) {
    // Each worker starts while the one before it may still be ending, as the reads of one drop
    // follow each other; a worker lost on the way would keep the window waiting for good. A
    // watchdog closes the window when no work has ended for a generous while.
    constexpr int kWorks = 3000;
    const TestWindow window;
    const auto ran = std::make_shared<std::atomic<int>>(0);
    std::atomic<bool> over{false};
    std::thread watchdog([&] {
        for (int seen = -1; !over && *ran != seen;) {
            seen = *ran;
            for (DWORD waited = 0; waited < kGenerousMilliseconds && !over; waited += 100) {
                Sleep(100);
            }
        }
        if (!over) {
            PostMessageW(window.get(), WM_CLOSE, 0, 0);
        }
    });
    int finished = 0;
    while (finished < kWorks && runInBackground([ran] { ++*ran; })) {
        ++finished;
    }
    over = true;
    watchdog.join();
    EXPECT_EQ(finished, kWorks);
    EXPECT_EQ(*ran, kWorks);
}

}  // namespace
}  // namespace quendal::win32
