/*
 * Gives windows that are no dialog boxes a dialog's keyboard manners, by asking each control
 * through WM_GETDLGCODE what it is and which keys it wants.
 */
#include "win32/keyboard.h"

#include <commctrl.h>

#include <array>

#include "win32/control_ids.h"

namespace quendal::win32 {
namespace {

LRESULT CALLBACK memoKeys(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    // A zero lParam asks about the control in general and keeps the edit's own answer; otherwise
    // it points to the key's message.
    if (message == WM_GETDLGCODE && lParam != 0) {
        const LRESULT code = DefSubclassProc(memo, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key->message == WM_KEYDOWN && (key->wParam == VK_TAB || key->wParam == VK_ESCAPE)) {
            // Only the claims on keys are cleared: 0x8D becomes 0x89, still reporting arrows,
            // characters and a selectable text.
            return code & ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
        }
        return code;
    }
    if (message == WM_NCDESTROY) {
        // The procedure and the 0 must match those given to SetWindowSubclass, or nothing is
        // removed.
        RemoveWindowSubclass(memo, memoKeys, 0);
    }
    return DefSubclassProc(memo, message, wParam, lParam);
}

}  // namespace

// The caller owns the table and destroys it.
HACCEL createShortcutKeys() {
    std::array<ACCEL, 3> keys = {{
        {FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(kIdOpen)},
        {FVIRTKEY | FCONTROL, 'B', static_cast<WORD>(kIdBuild)},
        {FVIRTKEY, VK_F1, static_cast<WORD>(kIdHelp)},
    }};
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

void leaveTabAndEscapeToTheWindow(HWND memo) {
    SetWindowSubclass(memo, memoKeys, 0, 0);
}

int buttonOfEnter(HWND window) {
    const HWND focus = GetFocus();
    if (focus == nullptr || GetParent(focus) != window ||
        (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) == 0) {
        return 0;
    }
    return GetDlgCtrlID(focus);
}

void focusControl(HWND to) {
    if (to == nullptr) {
        return;
    }
    if ((SendMessageW(to, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageW(to, EM_SETSEL, 0, -1);
    }
    SetFocus(to);
}

void focusNextTabStop(HWND window, HWND from, bool previous) {
    // A null start makes the search begin at the end of the tab order, so focus elsewhere still
    // leads to a tab stop.
    if (from != nullptr && !IsChild(window, from)) {
        from = nullptr;
    }
    focusControl(GetNextDlgTabItem(window, from, previous ? TRUE : FALSE));
}

}  // namespace quendal::win32
