// The window's keyboard, labels and names as a user meets them: keys typed through the real
// message loop (SendInput) from a focused control, labels against the buttons with a long file
// name, the names a screen reader finds, the command line's --help and --version, the density
// text's tab stops, and the whole layout at 144 DPI.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/messages.h"
#include "app/product_info.h"
#include "support/temp_dir.h"
#include "win32/control_ids.h"
#include "win32/window_process.h"

namespace quendal::test {
namespace {

std::wstring widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

std::wstring example(const char* name) {
    return widen(std::string(QUENDAL_EXAMPLES_DIR) + "/" + name);
}

// The control that has the keyboard focus in the window's thread.
HWND focusOf(const WindowProcess& app) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(app.window(), nullptr), &info);
    return info.hwndFocus;
}

bool focusBecomes(const WindowProcess& app, HWND control) {
    return waitUntil([&] { return focusOf(app) == control; });
}

// Moves the focus as a dialog box would be asked to.
bool focus(const WindowProcess& app, HWND control) {
    PostMessageW(app.window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    return focusBecomes(app, control);
}

INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Types `key` with `modifier` held (0 for none) as the keyboard would: into the foreground
// window's queue, through its message loop, accelerators and dialog manager.
void press(const WindowProcess& app, WORD key, WORD modifier = 0) {
    SetForegroundWindow(app.window());
    waitUntil([&] { return GetForegroundWindow() == app.window(); });
    std::vector<INPUT> inputs;
    if (modifier != 0) {
        inputs.push_back(keyInput(modifier, false));
    }
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    if (modifier != 0) {
        inputs.push_back(keyInput(modifier, true));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

const wchar_t* keyName(WORD key, WORD modifier) {
    if (key == VK_TAB) {
        return modifier == VK_SHIFT ? L"Shift+Tab" : L"Tab";
    }
    return key == VK_ESCAPE ? L"Escape" : L"Enter";
}

struct KeyCase {
    int from;
    WORD key;
    WORD modifier;
    int to;  // the focus after the key; the window is still open
};

void expectKeys(const WindowProcess& app, const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::to_wstring(c.from) + L" " + keyName(c.key, c.modifier));
        ASSERT_TRUE(focus(app, app.control(c.from)));
        press(app, c.key, c.modifier);
        EXPECT_TRUE(focusBecomes(app, app.control(c.to)));
        // Whatever the key posted has been handled: a WM_CLOSE would have closed the window.
        EXPECT_TRUE(app.handledWhatWasPosted());
        EXPECT_TRUE(IsWindow(app.window()));
        EXPECT_EQ(WaitForSingleObject(app.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    }
}

constexpr int kIdChart = win32::controlId(Control::btnMakeTargetChart);

TEST(Win32WindowKeys, FocusStartsOnOpenAndTabCyclesEveryTabStopEscapeClosesNothing) {
    using namespace win32;
    const WindowProcess app;
    EXPECT_TRUE(focusBecomes(app, app.control(kIdOpen)));
    // Build and the density text's saving are disabled: Tab passes them by, as it passes the
    // chart's button in a build without the chart writers.
    std::vector<int> stops = {
        kIdOpen,      kIdMemoDensity, kIdSmooth, kIdMemoCalibration, kIdImportMeasurements,
        kIdShowCurves};
    if (IsWindowEnabled(app.control(kIdChart)) != FALSE) {
        stops.push_back(kIdChart);
    }
    stops.push_back(kIdHelp);
    std::vector<KeyCase> cases;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const int next = stops[(i + 1) % stops.size()];
        cases.push_back({stops[i], VK_TAB, 0, next});
        cases.push_back({next, VK_TAB, VK_SHIFT, stops[i]});
        cases.push_back({stops[i], VK_ESCAPE, 0, stops[i]});
    }
    expectKeys(app, cases);
}

TEST(Win32WindowKeys, TabReachesBuildOnceAFileIsOpen) {
    using namespace win32;
    const WindowProcess app({example("ramps-17.den.txt")});
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(app.control(kIdBuild)) != FALSE; }));
    expectKeys(app, {
                        {kIdMemoDensity, VK_TAB, 0, kIdBuild},
                        {kIdBuild, VK_TAB, 0, kIdSmooth},
                        {kIdSmooth, VK_TAB, VK_SHIFT, kIdBuild},
                        {kIdBuild, VK_TAB, VK_SHIFT, kIdMemoDensity},
                        {kIdBuild, VK_ESCAPE, 0, kIdBuild},
                        // Held, the density text can be saved: its button takes the focus too.
                        {kIdImportMeasurements, VK_TAB, 0, kIdSaveDensityFile},
                        {kIdSaveDensityFile, VK_TAB, 0, kIdShowCurves},
                    });
    // Enter presses the focused button, as Space does: the save dialog opens.
    ASSERT_TRUE(focus(app, app.control(kIdBuild)));
    press(app, VK_RETURN);
    const HWND dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(dialog));
}

// Ctrl+O and Ctrl+B from any control do what their buttons do; Ctrl+B nothing while Build is
// disabled.
TEST(Win32WindowKeys, ShortcutsOpenAndBuildFromAnyControl) {
    using namespace win32;
    const WindowProcess app;
    ASSERT_TRUE(focus(app, app.control(kIdHelp)));
    press(app, 'B', VK_CONTROL);
    ASSERT_TRUE(app.handledWhatWasPosted());
    EXPECT_EQ(app.shownDialog(), nullptr);
    // Nor Ctrl+S while no density text is held to save.
    press(app, 'S', VK_CONTROL);
    ASSERT_TRUE(app.handledWhatWasPosted());
    EXPECT_EQ(app.shownDialog(), nullptr);

    for (const int from : {kIdMemoDensity, kIdOpen}) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(focus(app, app.control(from)));
        press(app, 'O', VK_CONTROL);
        const HWND dialog = app.waitForDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(childWithText(dialog, L"Encoding:"), nullptr);  // the open dialog
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        ASSERT_TRUE(waitUntilGone(dialog));
        ASSERT_TRUE(app.handledWhatWasPosted());
        // The focus comes back where it was.
        EXPECT_TRUE(focusBecomes(app, app.control(from)));
    }

    // The cancelled open has enabled Build (its reset does).
    ASSERT_TRUE(IsWindowEnabled(app.control(kIdBuild)));
    ASSERT_TRUE(focus(app, app.control(kIdMemoCalibration)));
    press(app, 'B', VK_CONTROL);
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);  // no density file chosen
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(box));
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The visible buttons and check boxes of the window, and its visible labels.
std::vector<HWND> childrenOf(const WindowProcess& app, ControlKind kind) {
    std::vector<HWND> found;
    for (const ControlRow& row : kControls) {
        const bool button = row.kind == ControlKind::Button || row.kind == ControlKind::CheckBox;
        const bool wanted = kind == ControlKind::Button ? button : row.kind == kind;
        const HWND control = app.control(win32::controlId(row.control));
        if (wanted && isPlaced(row) && IsWindowVisible(control)) {
            found.push_back(control);
        }
    }
    return found;
}

// Every visible label lies inside the client area and covers no button.
void expectLabelsClearOfButtons(const WindowProcess& app) {
    RECT client{};
    GetClientRect(app.window(), &client);
    for (const HWND label : childrenOf(app, ControlKind::Label)) {
        SCOPED_TRACE(textOf(label));
        const RECT place = placeOf(label);
        EXPECT_LE(place.right, client.right);
        for (const HWND button : childrenOf(app, ControlKind::Button)) {
            RECT overlap{};
            const RECT other = placeOf(button);
            EXPECT_FALSE(IntersectRect(&overlap, &place, &other)) << textOf(button);
        }
    }
}

// The text the window's tooltip shows for `tool`, read through a block in the window's own
// memory, as the tooltip control hands its text only to a buffer of its own process. Empty
// when no tooltip knows the tool or it has no text.
std::wstring toolTipTextOf(const WindowProcess& app, HWND tool) {
    struct Search {
        DWORD processId;
        std::vector<HWND> tips;
    } search{app.processId(), {}};
    EnumWindows(
        [](HWND candidate, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(candidate, &owner);
            if (owner == s->processId && classOf(candidate) == TOOLTIPS_CLASSW) {
                s->tips.push_back(candidate);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    constexpr std::size_t kChars = 4096;
    const std::size_t size = sizeof(TTTOOLINFOW) + kChars * sizeof(wchar_t);
    auto* remote = static_cast<char*>(
        VirtualAllocEx(app.process(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    std::wstring text;
    for (const HWND tip : search.tips) {
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = app.window();
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        info.lpszText = reinterpret_cast<wchar_t*>(remote + sizeof info);
        std::vector<wchar_t> buffer(kChars, L'\0');
        WriteProcessMemory(app.process(), remote, &info, sizeof info, nullptr);
        WriteProcessMemory(app.process(), remote + sizeof info, buffer.data(),
                           kChars * sizeof(wchar_t), nullptr);
        SendMessageTimeoutW(tip, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(remote),
                            SMTO_ABORTIFHUNG, 5000, nullptr);
        ReadProcessMemory(app.process(), remote + sizeof info, buffer.data(),
                          kChars * sizeof(wchar_t), nullptr);
        buffer.back() = L'\0';
        if (buffer.front() != L'\0') {
            text = buffer.data();
            break;
        }
    }
    VirtualFreeEx(app.process(), remote, 0, MEM_RELEASE);
    return text;
}

// A name long enough to reach past the buttons on the right, as "Open with" may hand one over.
std::wstring copyWithALongName(const TempDir& folder) {
    const std::wstring name =
        L"ramps-17 measured on the lab's second press after the "
        L"cleaning of the rollers and a new blanket.den.txt";
    const std::wstring path = (folder.path() / name).wstring();
    CopyFileW(example("ramps-17.den.txt").c_str(), path.c_str(), FALSE);
    return path;
}

TEST(Win32WindowLabels, ALongNameStopsBeforeTheButtonsAndShowsWholeInItsTooltip) {
    const TempDir work;
    const std::wstring path = copyWithALongName(work);
    const std::wstring name = std::filesystem::path(path).filename().wstring();
    const WindowProcess app({path});
    const HWND label = app.control(win32::kIdDensityFileName);
    ASSERT_TRUE(waitUntil([&] { return textOf(label) == name; }));
    ASSERT_TRUE(app.handledWhatWasPosted());
    expectLabelsClearOfButtons(app);
    EXPECT_EQ(toolTipTextOf(app, label), name);
    // A label shown whole has no tooltip.
    EXPECT_EQ(toolTipTextOf(app, app.control(win32::kIdNumberOfPatches)), L"");

    // Narrower, the buttons on the right come closer and the label gives way; wider than the
    // name, it shows whole and its tooltip goes.
    RECT frame{};
    GetWindowRect(app.window(), &frame);
    for (const int wider : {-150, 900}) {
        SCOPED_TRACE(wider);
        SetWindowPos(app.window(), nullptr, 0, 0, frame.right - frame.left + wider,
                     frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
        ASSERT_TRUE(app.handledWhatWasPosted());
        expectLabelsClearOfButtons(app);
        EXPECT_EQ(toolTipTextOf(app, label), wider < 0 ? name : L"");
    }
}

// The saved file's path has no button on its line: the window's edge cuts it.
TEST(Win32WindowLabels, ALongSavedPathStopsBeforeTheWindowsEdgeAndShowsWholeInItsTooltip) {
    const TempDir work;
    const WindowProcess app({example("ramps-17.den.txt")});
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(app.control(win32::kIdBuild)) != FALSE; }));
    app.click(win32::kIdBuild);
    const HWND dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    wchar_t saved[MAX_PATH] = {};
    GetFullPathNameW(
        (work.path() /
         (std::filesystem::path(copyWithALongName(work)).stem().wstring() + L" calibration curves"))
            .c_str(),
        MAX_PATH, saved, nullptr);
    const HWND name = GetDlgItem(dialog, 0x47C) != nullptr ? GetDlgItem(dialog, 0x47C)
                                                           : GetDlgItem(dialog, 0x480);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(saved));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(waitUntilGone(dialog));
    const HWND label = app.control(win32::kIdCalibrationFilename);
    ASSERT_TRUE(waitUntil([&] { return textOf(label) == saved; }));
    ASSERT_TRUE(app.handledWhatWasPosted());
    RECT client{};
    GetClientRect(app.window(), &client);
    EXPECT_LT(placeOf(label).right, client.right);
    EXPECT_EQ(toolTipTextOf(app, label), saved);
    expectLabelsClearOfButtons(app);
}

// What the screen shows of `area` of `window`, once no part of the window waits to be painted.
std::vector<COLORREF> shownPixels(HWND window, RECT area) {
    waitUntil([&] { return GetUpdateRect(window, nullptr, FALSE) == FALSE; });
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const HDC screen = GetDC(nullptr);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            pixels.push_back(GetPixel(screen, x, y));
        }
    }
    ReleaseDC(nullptr, screen);
    return pixels;
}

// A label whose text grows while the open dialog covers it is drawn whole once the dialog is
// gone: what the screen shows equals what a full repaint draws.
TEST(Win32WindowLabels, ALabelThatChangedUnderADialogIsDrawnWhole) {
    const WindowProcess app({example("ramps-17.den.txt")});
    const HWND patches = app.control(win32::kIdNumberOfPatches);
    ASSERT_TRUE(waitUntil([&] { return textOf(patches) == L"Measured Patches: 68"; }));
    app.click(win32::kIdOpen);
    const HWND dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    const HWND name = GetDlgItem(dialog, 0x47C) != nullptr ? GetDlgItem(dialog, 0x47C)
                                                           : GetDlgItem(dialog, 0x480);
    wchar_t chosen[MAX_PATH] = {};
    GetFullPathNameW(example("ramps-33.den.txt").c_str(), MAX_PATH, chosen, nullptr);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(waitUntilGone(dialog));
    ASSERT_TRUE(waitUntil([&] { return textOf(patches) == L"Measured Patches: 132"; }));
    ASSERT_TRUE(app.handledWhatWasPosted());
    // The row of the labels, across the whole window.
    RECT client{};
    GetClientRect(app.window(), &client);
    const RECT row{0, placeOf(patches).top, client.right, placeOf(patches).bottom};
    const std::vector<COLORREF> shown = shownPixels(app.window(), row);
    RedrawWindow(app.window(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(shown == shownPixels(app.window(), row));
}

// Screen readers name a control by its own text, or, for a text area, by the label created
// right before it.
TEST(Win32WindowNames, EveryTabStopHasAName) {
    const WindowProcess app;
    std::vector<std::wstring> names;
    HWND before = nullptr;
    for (HWND child = GetWindow(app.window(), GW_CHILD); child != nullptr;
         before = child, child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) == 0) {
            continue;
        }
        if (classOf(child) == L"Edit") {
            ASSERT_NE(before, nullptr);
            EXPECT_EQ(classOf(before), L"Static");
            EXPECT_EQ(GetWindowLongPtrW(before, GWL_STYLE) & WS_TABSTOP, 0);
            names.push_back(textOf(before));
        } else {
            names.push_back(textOf(child));
        }
    }
    EXPECT_EQ(names,
              (std::vector<std::wstring>{
                  L"Open Density File", win32::kDensityTextName, L"Build Quendal File",
                  L"Smooth Ramps", win32::kCalibrationTextName, L"Import Measurements... (Ctrl+I)",
                  L"Save Density File... (Ctrl+S)", L"Show Curves (Ctrl+K)",
                  L"Make Target Chart...", L"Help", L"Auto Correct"}));
}

// The program started with `arguments`, answering in a box of `caption` before any window:
// the box's text, then the exit status once the box is answered.
struct BoxAnswer {
    std::wstring text;
    DWORD status = 0;
    bool windowShown = false;
};

BoxAnswer answerOf(const std::vector<std::wstring>& arguments, const std::wstring& caption) {
    const std::wstring program = binDir() + L"/quendal-linearization.exe";
    std::wstring line = commandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    BoxAnswer answer;
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return answer;
    }
    struct Search {
        DWORD processId;
        std::wstring caption;
        HWND box = nullptr;
        bool window = false;
    } search{process.dwProcessId, caption};
    waitUntil([&] {
        EnumWindows(
            [](HWND candidate, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(candidate, &owner);
                if (owner == s->processId && IsWindowVisible(candidate)) {
                    if (classOf(candidate) == L"#32770" && textOf(candidate) == s->caption) {
                        s->box = candidate;
                    }
                    s->window = s->window || classOf(candidate) == L"TfCalibrationCurves";
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.box != nullptr;
    });
    if (search.box != nullptr) {
        for (HWND child = GetWindow(search.box, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (classOf(child) == L"Static") {
                answer.text += textOf(child);
            }
        }
        PostMessageW(search.box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    answer.windowShown = search.window;
    if (search.box == nullptr || WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    GetExitCodeProcess(process.hProcess, &answer.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return answer;
}

TEST(Win32WindowCommandLine, HelpAndVersionAnswerInABox) {
    const std::wstring product = widen(product::kName);
    const struct {
        std::vector<std::wstring> arguments;
        std::wstring part;
        DWORD status;
    } cases[] = {
        {{L"--help"}, L"--version", 0},
        {{L"/?"}, L"Usage: quendal-linearization.exe [options] [FILE]", 0},
        {{L"-h", L"ramps.den.txt"}, L"The density file to open", 0},
        {{L"--version"},
         product + L" " + widen(product::kProductVersion) + L" (file version " +
             widen(product::kFileVersion) + L")",
         0},
        {{L"--no-such-option"}, L"Unknown option '--no-such-option'.", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const BoxAnswer answer = answerOf(c.arguments, product);
        EXPECT_NE(answer.text.find(c.part), std::wstring::npos) << answer.text;
        EXPECT_FALSE(answer.windowShown);
        EXPECT_EQ(answer.status, c.status);
    }
}

// A FILE that is a folder or cannot be read is refused with the error box and its reason
// behind Show Details, as the open dialog's choice would be; the window stays usable.
TEST(Win32WindowCommandLine, AFolderOrAnUnreadableFileShowsTheErrorBoxWithItsReason) {
    const TempDir work;
    const std::wstring locked = copyWithALongName(work);
    // Held open without sharing: no other program may read it meanwhile.
    const HANDLE holder =
        CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const struct {
        std::wstring path;
        std::wstring reason;
    } cases[] = {{work.path().wstring(), L"Is a directory"}, {locked, L"ramps-17 measured"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const WindowProcess app({c.path});
        const HWND box = app.waitForDialog(L"Error");
        ASSERT_NE(box, nullptr);
        EXPECT_NE(childWithText(box, widen(std::string(messages::kDensityFileError))), nullptr);
        const HWND details = childWithText(box, L"Show Details");
        ASSERT_NE(details, nullptr);
        SendMessageW(details, BM_CLICK, 0, 0);
        EXPECT_TRUE(waitUntil([&] { return childWithText(box, c.reason) != nullptr; }));
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        ASSERT_TRUE(waitUntilGone(box));
        EXPECT_EQ(textOf(app.control(win32::kIdDensityFileName)), L"");
    }
    CloseHandle(holder);
}

// The density text's tab stops: each field of a data row starts where the header word of its
// column starts.
TEST(Win32WindowDensityText, EachHeaderWordStandsOverItsColumn) {
    const WindowProcess app({example("ramps-17.den.txt")});
    const HWND memo = app.control(win32::kIdMemoDensity);
    ASSERT_TRUE(waitUntil([&] { return textOf(memo).rfind(L"CGATS.17", 0) == 0; }));
    ASSERT_TRUE(app.handledWhatWasPosted());
    const std::wstring text = textOf(memo);
    // The starts (x) of the fields of the line at `start`.
    const auto fieldStarts = [&](std::size_t start) {
        std::vector<int> starts;
        const std::size_t end = text.find(L'\r', start);
        for (std::size_t at = start; at < end; at = text.find(L'\t', at) + 1) {
            const auto point = SendMessageW(memo, EM_POSFROMCHAR, at, 0);
            starts.push_back(static_cast<short>(LOWORD(point)));
            if (text.find(L'\t', at) >= end) {
                break;
            }
        }
        return starts;
    };
    const std::size_t header = text.find(L"SAMPLE_ID\t");
    ASSERT_NE(header, std::wstring::npos);
    std::vector<int> columns = fieldStarts(header);
    ASSERT_EQ(columns.size(), 6u);  // the empty field after its last tab is none
    std::size_t rows = 0;
    for (std::size_t at = text.find(L"BEGIN_DATA\r\n") + 12; text.compare(at, 8, L"END_DATA") != 0;
         at = text.find(L"\r\n", at) + 2) {
        SCOPED_TRACE(text.substr(at, text.find(L'\r', at) - at));
        EXPECT_EQ(fieldStarts(at), columns);
        ++rows;
    }
    EXPECT_EQ(rows, 68u);
    for (std::size_t i = 1; i < columns.size(); ++i) {
        EXPECT_GT(columns[i], columns[i - 1]);
    }
}

// The screen's DPI that Wine gives the programs started while this lives, in the test's own Wine
// prefix (the LogPixels value winecfg sets); the value before is put back.
class ScreenDpi {
  public:
    explicit ScreenDpi(DWORD dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        DWORD size = sizeof before_;
        had_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr,
                                reinterpret_cast<BYTE*>(&before_), &size) == ERROR_SUCCESS;
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                       sizeof dpi);
    }
    ~ScreenDpi() {
        if (had_) {
            RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&before_), sizeof before_);
        } else {
            RegDeleteValueW(key_, L"LogPixels");
        }
        RegCloseKey(key_);
    }
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

  private:
    HKEY key_ = nullptr;
    DWORD before_ = 0;
    bool had_ = false;
};

// This thread reads other windows' places in their own pixels, not scaled to 96 DPI.
void seeEveryWindowInItsOwnPixels() {
    using SetContext = HANDLE(WINAPI*)(HANDLE);
    const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
    if (setContext != nullptr) {
        setContext(reinterpret_cast<HANDLE>(-4));  // per monitor, version 2
    }
}

// The extent of `text` in Tahoma 8 pt (bold for the buttons) at `dpi`.
SIZE tahomaExtent(const std::wstring& text, int dpi, bool bold) {
    const HDC screen = GetDC(nullptr);
    const HFONT font =
        CreateFontW(-MulDiv(kFontPointSize, dpi, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                    FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.empty() ? L" " : text.c_str(),
                          text.empty() ? 1 : static_cast<int>(text.size()), &extent);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return extent;
}

TEST(Win32WindowDpi, At144DpiEveryControlScalesAndNoTextIsClipped) {
    constexpr int kDpi = 144;
    const auto at = [](int pixels) { return MulDiv(pixels, kDpi, kDesignDpi); };
    seeEveryWindowInItsOwnPixels();
    const ScreenDpi screenDpi(kDpi);
    const TempDir work;
    const std::wstring path = copyWithALongName(work);
    const std::wstring name = std::filesystem::path(path).filename().wstring();
    const WindowProcess app({path});
    const HWND nameLabel = app.control(win32::kIdDensityFileName);
    ASSERT_TRUE(waitUntil([&] { return textOf(nameLabel) == name; }));
    ASSERT_TRUE(app.handledWhatWasPosted());

    RECT client{};
    GetClientRect(app.window(), &client);
    EXPECT_EQ(client.right, at(kClientWidth));
    EXPECT_EQ(client.bottom, at(kClientHeight));
    for (const ControlRow& row : kControls) {
        const HWND control = app.control(win32::controlId(row.control));
        if (!isPlaced(row) || !IsWindowVisible(control)) {
            continue;
        }
        SCOPED_TRACE(std::string(row.name));
        const RECT place = placeOf(control);
        // A button held by the right edge keeps its right end when its caption widens it.
        if (row.anchors.right && !row.anchors.left) {
            EXPECT_EQ(place.right, at(row.left) + at(row.width));
        } else {
            EXPECT_EQ(place.left, at(row.left));
        }
        EXPECT_EQ(place.top, at(row.top));
        const std::wstring text = textOf(control);
        const SIZE extent = tahomaExtent(text, kDpi, row.bold);
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        switch (row.kind) {
            case ControlKind::Label:
                // Drawn in the scaled font, whole; only the long name is cut, at the buttons.
                EXPECT_EQ(height, extent.cy);
                if (control == nameLabel) {
                    EXPECT_LT(width, extent.cx);
                    EXPECT_EQ(toolTipTextOf(app, control), name);
                } else {
                    EXPECT_EQ(width, extent.cx);
                }
                break;
            case ControlKind::Button:
            case ControlKind::CheckBox:
                EXPECT_EQ(width, std::max(at(row.width), static_cast<int>(extent.cx) + 2 * at(4)));
                EXPECT_EQ(height, at(row.height));
                // The caption and the button's edges fit.
                EXPECT_LE(extent.cx + 2 * GetSystemMetrics(SM_CXEDGE) + 4, width);
                EXPECT_LE(extent.cy + 2 * GetSystemMetrics(SM_CYEDGE), height);
                break;
            default:
                EXPECT_EQ(width, at(row.width));
                EXPECT_EQ(height, at(row.height));
                break;
        }
    }
    expectLabelsClearOfButtons(app);
}

// Moved to a screen of 144 DPI, the window takes the frame Windows suggests and lays its
// controls out and draws its texts at that DPI.
TEST(Win32WindowDpi, MovedToAScreenOf144DpiTheWindowScalesItsControlsAndFont) {
    constexpr int kDpi = 144;
    const auto at = [](int pixels) { return MulDiv(pixels, kDpi, kDesignDpi); };
    const WindowProcess app({example("ramps-17.den.txt")});
    const HWND patches = app.control(win32::kIdNumberOfPatches);
    ASSERT_TRUE(waitUntil([&] { return textOf(patches) == L"Measured Patches: 68"; }));
    RECT frame{};
    GetWindowRect(app.window(), &frame);
    RECT client{};
    GetClientRect(app.window(), &client);
    // The frame's edges kept as they are: only the client area grows.
    const RECT suggested{frame.left, frame.top, frame.right + at(kClientWidth) - client.right,
                         frame.bottom + at(kClientHeight) - client.bottom};
    // In the window's own memory, as Windows hands it over.
    void* remote = VirtualAllocEx(app.process(), nullptr, sizeof suggested,
                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(WriteProcessMemory(app.process(), remote, &suggested, sizeof suggested, nullptr));
    SendMessageTimeoutW(app.window(), WM_DPICHANGED, MAKEWPARAM(kDpi, kDpi),
                        reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 20000, nullptr);
    ASSERT_TRUE(app.handledWhatWasPosted());
    GetClientRect(app.window(), &client);
    EXPECT_EQ(client.right, at(kClientWidth));
    EXPECT_EQ(client.bottom, at(kClientHeight));
    const RECT memo = placeOf(app.control(win32::kIdMemoDensity));
    EXPECT_EQ(memo.left, at(rowOf(Control::MemoDensity).left));
    EXPECT_EQ(memo.top, at(rowOf(Control::MemoDensity).top));
    EXPECT_EQ(memo.right - memo.left, at(rowOf(Control::MemoDensity).width));
    const RECT help = placeOf(app.control(win32::kIdHelp));
    EXPECT_EQ(help.right, at(rowOf(Control::btnHelp).left) + at(rowOf(Control::btnHelp).width));
    // The label sized in the new font.
    const RECT label = placeOf(patches);
    const SIZE extent = tahomaExtent(L"Measured Patches: 68", kDpi, false);
    EXPECT_EQ(label.right - label.left, extent.cx);
    EXPECT_EQ(label.bottom - label.top, extent.cy);
    expectLabelsClearOfButtons(app);
    EXPECT_EQ(WaitForSingleObject(app.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

}  // namespace
}  // namespace quendal::test
