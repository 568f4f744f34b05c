#pragma once

#include <windows.h>

// What every top-level window of the program does alike: its class, and the object behind it.

namespace quendal::win32 {

/// Registers the window class `name` drawn by `procedure`, with the arrow cursor; a top-level
/// window's class (`topLevel`) also has the program's icon and the button-face background.
void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, bool topLevel);

/// The object `window` was created for (the last argument of CreateWindowEx), kept in the
/// window's user data from WM_NCCREATE on; null for the messages before it.
template <typename Owner>
Owner* ownerOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace quendal::win32
