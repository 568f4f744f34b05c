#include "win32/window_process.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "app/control_table.h"
#include "win32/control_ids.h"

namespace quendal::test {
namespace {

struct DialogSearch {
    DWORD processId;
    std::wstring caption;
    HWND found = nullptr;
};

// Returning FALSE ends EnumWindows, so the first match is kept and `found` stays null when nothing
// matches. An empty caption accepts any visible dialog of the process.
BOOL CALLBACK findDialog(HWND candidate, LPARAM data) {
    auto* search = reinterpret_cast<DialogSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(candidate, &owner);
    wchar_t className[16] = {};
    GetClassNameW(candidate, className, 16);
    if (owner != search->processId || std::wstring(className) != L"#32770" ||
        !IsWindowVisible(candidate)) {
        return TRUE;
    }
    if (!search->caption.empty() && textOf(candidate) != search->caption) {
        return TRUE;
    }
    search->found = candidate;
    return FALSE;
}

struct TextSearch {
    std::wstring part;
    HWND found = nullptr;
};

BOOL CALLBACK findText(HWND candidate, LPARAM data) {
    auto* search = reinterpret_cast<TextSearch*>(data);
    if (textOf(candidate).find(search->part) != std::wstring::npos) {
        search->found = candidate;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::wstring binDir() {
    const std::string narrow = QUENDAL_BIN_DIR;  // ASCII: the build folder's path
    return std::wstring(narrow.begin(), narrow.end());
}

std::wstring commandLine(const std::wstring& program, const std::vector<std::wstring>& arguments) {
    std::wstring line = L"\"" + program + L"\"";
    for (const std::wstring& argument : arguments) {
        line += L" \"" + argument + L"\"";
    }
    return line;
}

void answer(const WindowProcess& app, HWND dialog, int button) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(dialog));
    EXPECT_TRUE(app.handledWhatWasPosted());
}

WindowProcess::WindowProcess(const std::vector<std::wstring>& arguments) {
    // QUENDAL_WINDOW_EXE names another copy, e.g. the one the installer put in place.
    const wchar_t* installed = _wgetenv(L"QUENDAL_WINDOW_EXE");
    const std::wstring program = installed != nullptr && *installed != L'\0'
                                     ? std::wstring(installed)
                                     : binDir() + L"/quendal-linearization.exe";
    // CreateProcessW may write into its command line buffer, so it gets the data of a string that
    // can be changed, not a constant.
    std::wstring line = commandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
        throw std::runtime_error("quendal-linearization.exe did not start");
    }
    WaitForInputIdle(process_.hProcess, 20000);
    // Both ASCII.
    const std::wstring windowClass(kWindowClassName.begin(), kWindowClassName.end());
    const std::wstring caption(kWindowCaption.begin(), kWindowCaption.end());
    waitUntil([&] {
        HWND candidate = nullptr;
        // Each search resumes behind the last candidate, so a window of another running copy, with
        // the same class and caption but another process id, is passed over instead of ending the
        // search.
        while ((candidate = FindWindowExW(nullptr, candidate, windowClass.c_str(),
                                          caption.c_str())) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(candidate, &owner);
            if (owner == process_.dwProcessId && IsWindowVisible(candidate)) {
                window_ = candidate;
                return true;
            }
        }
        return false;
    });
    if (window_ == nullptr) {
        TerminateProcess(process_.hProcess, 1);
        throw std::runtime_error("the window of quendal-linearization.exe did not show");
    }
}

WindowProcess::~WindowProcess() {
    // Boxes and dialogs left open would keep the window from closing. Each one is waited out
    // before looking for the next, so that a closing one is not answered twice; one that does
    // not close leaves the process to be ended below.
    for (HWND dialog = shownDialog(); dialog != nullptr; dialog = shownDialog()) {
        SendMessageTimeoutW(dialog, WM_COMMAND, IDCANCEL, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        if (!waitUntilGone(dialog)) {
            break;
        }
    }
    PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND WindowProcess::waitForDialog(const std::wstring& caption) const {
    HWND found = nullptr;
    // `found` is assigned on every poll, so after a timeout it holds the null of the last try.
    waitUntil([&] { return (found = shownDialog(caption)) != nullptr; });
    return found;
}

HWND WindowProcess::shownDialog(const std::wstring& caption) const {
    DialogSearch search{process_.dwProcessId, caption};
    EnumWindows(findDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool WindowProcess::handledWhatWasPosted() const {
    // One thread's posted messages come out in the order they were posted, whichever of its
    // windows they are for; the pushed look is drawing only and the handlers never read it.
    const HWND mark = control(win32::kIdHelp);
    // A send that times out leaves `state` at 0, which reads as not pushed.
    const auto pushed = [mark] {
        DWORD_PTR state = 0;
        SendMessageTimeoutW(mark, BM_GETSTATE, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
        return (state & BST_PUSHED) != 0;
    };
    PostMessageW(mark, BM_SETSTATE, TRUE, 0);
    const bool reached = waitUntil(pushed);
    PostMessageW(mark, BM_SETSTATE, FALSE, 0);
    // The button is released and waited for even when the push was never seen, since a look still
    // pushed would let the next call succeed too early. That is why `reached` comes second in the
    // expression.
    return waitUntil([&] { return !pushed(); }) && reached;
}

void WindowProcess::click(int id) const {
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(control(id)));
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so it is tried at least once even with a timeout
    // of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool waitUntilGone(HWND window) {
    return waitUntil([window] { return !IsWindow(window) || !IsWindowVisible(window); });
}

std::wstring textOf(HWND window) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    // WM_GETTEXT needs room for the terminator but does not count it in its result: "Error" has
    // length 5, gets a buffer of 6 and is cut back to 5. A window that does not answer gives an
    // empty string.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

RECT placeOf(HWND child) {
    RECT place{};
    GetWindowRect(child, &place);
    // The RECT is passed as two points, its top left and bottom right corners, and both are moved
    // from screen to parent coordinates.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

HWND childWithText(HWND parent, const std::wstring& part) {
    TextSearch search{part};
    EnumChildWindows(parent, findText, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace quendal::test
