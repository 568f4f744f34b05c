/*
 * Gives the main window its shortcut keys, its text areas' context menus and its link to the
 * curves window. Until attach has run, window_ is null and translate takes no keys of the main
 * window. Keys arrive through translate and menu choices through the subclassed text areas, and
 * both end in the same three methods. Importing and saving go through runHandler with the shared
 * front_, while showCurves reads the handlers' state and shows the curves window directly.
 */
#include "win32/window_extras.h"

#include <commctrl.h>

namespace quendal::win32 {
namespace {

// Numbered from 1 because TrackPopupMenu with TPM_RETURNCMD answers 0 when the menu is dismissed.
enum MenuCommand : UINT {
    kMenuCopy = 1,
    kMenuSelectAll,
    kMenuImport,
    kMenuSaveDensity,
    kMenuShowCurves,
};

constexpr UINT_PTR kMemoSubclass = 1;

// The high bit of GetKeyState means the key is down. Ctrl with Alt is turned away because AltGr
// reports itself as that pair.
bool controlDown() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0 && (GetKeyState(VK_MENU) & 0x8000) == 0;
}

}  // namespace

WindowExtras::WindowExtras(HINSTANCE instance, Win32Platform& platform,
                           TfCalibrationCurves& handlers, WindowFront& front)
    : platform_(platform), handlers_(handlers), front_(front), curves_(instance, platform) {}

void WindowExtras::attach(HWND window, HWND memoDensity, HWND memoCalibration) {
    window_ = window;
    memoDensity_ = memoDensity;
    for (HWND memo : {memoDensity, memoCalibration}) {
        // The subclass carries a bare pointer to this object, which must therefore outlive both
        // text areas.
        SetWindowSubclass(memo, memoProcedure, kMemoSubclass, reinterpret_cast<DWORD_PTR>(this));
    }
}

void WindowExtras::showState(const WindowState& state) {
    curves_.showCurves(state);
}

void WindowExtras::showCurves() {
    curves_.showCurves(handlers_.state());
    curves_.show(window_);
}

void WindowExtras::importMeasurements() {
    runHandler(front_, [this] { handlers_.importMeasurementsClick(); });
}

void WindowExtras::saveDensityFile() {
    runHandler(front_, [this] { handlers_.saveDensityFileClick(); });
}

// The curves window has first refusal. After it, a key counts only when aimed at the main window
// or one of its children, so Ctrl+K pressed elsewhere passes on.
bool WindowExtras::translate(MSG& message) {
    if (curves_.translate(message)) {
        return true;
    }
    if (window_ == nullptr || message.message != WM_KEYDOWN || !controlDown() ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    switch (message.wParam) {
        case 'K':
            showCurves();
            return true;
        case 'I':
            importMeasurements();
            return true;
        case 'S':
            // Nothing while no density text is held, as its button could not be pressed.
            if (saveDensityEnabled(handlers_.state())) {
                saveDensityFile();
            }
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK WindowExtras::memoProcedure(HWND memo, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR, DWORD_PTR data) {
    if (message == WM_CONTEXTMENU) {
        reinterpret_cast<WindowExtras*>(data)->contextMenu(memo, lParam);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        // The subclass is taken off at the control's last message, which still goes on to
        // DefSubclassProc below.
        RemoveWindowSubclass(memo, memoProcedure, kMemoSubclass);
    }
    return DefSubclassProc(memo, message, wParam, lParam);
}

// The edit's own entries that apply to read-only text, then the window's.
void WindowExtras::contextMenu(HWND memo, LPARAM at) {
    // The halves are read as signed, since a screen left of or above the primary one has negative
    // coordinates.
    POINT where{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) {
        // From the keyboard (Shift+F10, the menu key): at the text area's corner.
        where = {0, 0};
        ClientToScreen(memo, &where);
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | (start == end ? MF_GRAYED : 0), kMenuCopy, L"&Copy");
    AppendMenuW(menu, MF_STRING, kMenuSelectAll, L"Select &All");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kMenuImport, L"Import Measurements...\tCtrl+I");
    if (memo == memoDensity_) {
        AppendMenuW(menu, MF_STRING, kMenuSaveDensity, L"Save Density File...\tCtrl+S");
    }
    AppendMenuW(menu, MF_STRING, kMenuShowCurves, L"Show Curves\tCtrl+K");
    const UINT chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         where.x, where.y, 0, window_, nullptr));
    DestroyMenu(menu);
    switch (chosen) {
        case kMenuCopy:
            SendMessageW(memo, WM_COPY, 0, 0);
            break;
        case kMenuSelectAll:
            SendMessageW(memo, EM_SETSEL, 0, -1);
            break;
        case kMenuImport:
            importMeasurements();
            break;
        case kMenuSaveDensity:
            saveDensityFile();
            break;
        case kMenuShowCurves:
            showCurves();
            break;
        default:
            break;
    }
}

}  // namespace quendal::win32
