#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quendal::test {

/// quendal-linearization.exe started as a process of its own, found through its window handle
/// and closed when the test ends. Everything is read through the window handles, as another
/// program (or an accessibility tool) would.
class WindowProcess {
  public:
    explicit WindowProcess(const std::vector<std::wstring>& arguments = {});
    ~WindowProcess();
    WindowProcess(const WindowProcess&) = delete;
    WindowProcess& operator=(const WindowProcess&) = delete;

    HWND window() const { return window_; }
    HWND control(int id) const { return GetDlgItem(window_, id); }
    DWORD processId() const { return process_.dwProcessId; }
    HANDLE process() const { return process_.hProcess; }

    /// A shown top-level dialog (class #32770) of this process, e.g. a common dialog or message
    /// box, waited for; null when none came.
    HWND waitForDialog(const std::wstring& caption = {}) const;
    /// Such a dialog shown now, without waiting; null when there is none.
    HWND shownDialog(const std::wstring& caption = {}) const;
    /// Waits until the window's thread has handled every message posted to it before this call:
    /// a pushed look posted to a button behind them turns up. False when it did not in time.
    bool handledWhatWasPosted() const;
    /// Clicks a button of the window, as a click's BN_CLICKED reaches it; returns at once.
    void click(int id) const;

  private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

/// The folder the programs are built into.
std::wstring binDir();

/// A command line for CreateProcessW: `program` and each argument in double quotes.
std::wstring commandLine(const std::wstring& program, const std::vector<std::wstring>& arguments);

/// Answers a box or dialog of `app` with `button`, expects it gone and then the handler that
/// showed it returned: a hidden box's handler may still be changing the window.
void answer(const WindowProcess& app, HWND dialog, int button);

/// Polls until `condition` holds or the time runs out; answers the last result.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

/// Waits until `window` is destroyed or hidden: a dialog that was answered is closing until then
/// and would still be found as if it were a new one.
bool waitUntilGone(HWND window);

/// The text of a window of any process (WM_GETTEXT, which Windows carries across processes).
std::wstring textOf(HWND window);

/// The rectangle of a child window in its parent's client coordinates.
RECT placeOf(HWND child);

/// Every child window, at any depth, whose text contains `part`.
HWND childWithText(HWND parent, const std::wstring& part);

}  // namespace quendal::test
