/*
 * Fills in one window class description and registers it; fields left at zero stay unset.
 */
#include "win32/window_class.h"

namespace quendal::win32 {

void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         bool topLevel) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    if (topLevel) {
        windowClass.hIcon = LoadIconW(instance, L"IDI_ICON1");
        // A system colour stands in for a brush as its index plus one. Other windows get no brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    }
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace quendal::win32
