// The program module QuendalLinearization for Windows: start, create the one window and run the
// message loop until it is closed. A density file named on the command line (as Explorer's
// "Open with" passes it) opens as if it had been dropped on the window.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "text/locale_settings.h"
#include "win32/main_window.h"
#include "win32/win32_platform.h"

quendal::win32::MainWindow* fCalibrationCurves = nullptr;

namespace {

// The arguments after the program's name, as Windows split them, in their wide form.
std::vector<std::wstring> namedFiles() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> paths;
    for (int i = 1; arguments != nullptr && i < count; ++i) {
        paths.emplace_back(arguments[i]);
    }
    LocalFree(arguments);
    return paths;
}

int runMessageLoop(quendal::win32::MainWindow& main, HWND window) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (main.translateMessage(message)) {
            continue;
        }
        // Tab and the arrow keys walk the controls as in a dialog.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // Drawn at the screen's own DPI, positions and fonts scaled from 96 DPI, not stretched.
    SetProcessDPIAware();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);

    quendal::win32::Win32Platform platform(quendal::LocaleSettings::fromUserLocale());
    quendal::win32::MainWindow window(instance, platform);
    const HWND shown = window.create(showCommand);
    if (shown == nullptr) {
        return 1;
    }
    fCalibrationCurves = &window;
    window.openNamedFiles(namedFiles());
    const int status = runMessageLoop(window, shown);
    fCalibrationCurves = nullptr;
    return status;
}
