// The program module QuendalLinearization for Windows: start, create the one window and run the
// message loop until it is closed. A density file named on the command line (as Explorer's
// "Open with" passes it) opens as if it had been dropped on the window.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app/product_info.h"
#include "app/window_command_line.h"
#include "text/locale_settings.h"
#include "win32/keyboard.h"
#include "win32/main_window.h"
#include "win32/wide_text.h"
#include "win32/win32_platform.h"

quendal::win32::MainWindow* fCalibrationCurves = nullptr;

namespace {

constexpr quendal::CommandLineStyle kCommandLineStyle{"quendal-linearization.exe", true, true};

// The arguments after the program's name, as Windows split them from its wide command line, in
// UTF-8 as the handlers take paths.
std::vector<std::string> commandLineArguments() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> read;
    for (int i = 1; arguments != nullptr && i < count; ++i) {
        read.push_back(quendal::win32::utf8FromWide(arguments[i]));
    }
    LocalFree(arguments);
    return read;
}

int runMessageLoop(quendal::win32::MainWindow& main, HWND window) {
    const HACCEL shortcuts = quendal::win32::createShortcutKeys();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The Curves window's keys, Ctrl+K and Ctrl+I first; then the main window's shortcut
        // keys from whichever of its controls has the focus; then Tab and the arrow keys walk
        // the controls as in a dialog.
        if (main.translateMessage(message)) {
            continue;
        }
        const bool forMain = message.hwnd == window || IsChild(window, message.hwnd);
        if (forMain && TranslateAcceleratorW(window, shortcuts, &message) != 0) {
            continue;
        }
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DestroyAcceleratorTable(shortcuts);
    return static_cast<int>(message.wParam);
}

// Each monitor's own DPI where Windows 10 (1703) or later offers it, so that the window is
// redrawn sharp when moved to a screen of another scale; the system's DPI elsewhere. The
// manifest asks for the same before the program starts.
void becomeDpiAware() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    const auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (setContext == nullptr || setContext(reinterpret_cast<HANDLE>(-4)) == FALSE) {
        SetProcessDPIAware();
    }
}

// --help and --version answer in a box, as a program without a console must; a refused command
// line says why in one.
int answerInABox(const quendal::StartRequest& request) {
    const std::wstring caption = quendal::win32::wideFromUtf8(quendal::product::kName);
    const std::wstring text = quendal::win32::wideFromUtf8(request.text);
    const bool refused = request.action == quendal::StartRequest::Action::Refuse;
    MessageBoxW(nullptr, text.c_str(), caption.c_str(),
                MB_OK | (refused ? MB_ICONERROR : MB_ICONINFORMATION));
    return refused ? 2 : 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // Drawn at the screen's own DPI, positions and fonts scaled from 96 DPI, not stretched.
    becomeDpiAware();
    const quendal::StartRequest request =
        quendal::readWindowCommandLine(commandLineArguments(), kCommandLineStyle);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    if (request.action != quendal::StartRequest::Action::OpenWindow) {
        return answerInABox(request);
    }

    quendal::win32::Win32Platform platform(quendal::LocaleSettings::fromUserLocale());
    quendal::win32::MainWindow window(instance, platform);
    const HWND shown = window.create(showCommand);
    if (shown == nullptr) {
        return 1;
    }
    fCalibrationCurves = &window;
    window.openNamedFiles(request.files);
    const int status = runMessageLoop(window, shown);
    fCalibrationCurves = nullptr;
    return status;
}
