#pragma once

#include <windows.h>

#include <string>

namespace quendal::win32 {

/// The distance between the tab stops of an edit control showing `text` in the font selected
/// into `dc`, in the dialog units EM_SETTABSTOPS takes (a quarter of the font's average
/// character width): every field that a tab ends is narrower than one stop, so each field of a
/// line starts at the stop of its column and a header word stands over its column.
int tabStopFor(HDC dc, const std::wstring& text);

}  // namespace quendal::win32
