#pragma once

#include <windows.h>

namespace quendal::win32 {

/// The window's shortcut keys: Ctrl+O opens, Ctrl+B builds, F1 is Help. Each sends WM_COMMAND
/// with the identifier of the button it stands for (and 1 as the notification code), so it
/// does what the button does, and nothing while the button is disabled.
HACCEL createShortcutKeys();

/// Leaves Tab, Shift+Tab and Escape pressed in a multi-line text area to the dialog manager
/// (IsDialogMessage): a multi-line edit asks for every key, then on Escape posts WM_CLOSE to
/// its parent and on Tab sends it WM_NEXTDLGCTL, which only a dialog box answers. Read-only
/// text has no use for either key.
void leaveTabAndEscapeToTheWindow(HWND memo);

/// What Enter pressed: the dialog manager (IsDialogMessage) sends a window that is no dialog box
/// IDOK unless the focused button is its default one, which only Tab makes it. The identifier of
/// the focused button of `window` that Enter stands for, or none when the focus is on no button.
int buttonOfEnter(HWND window);

/// What a dialog box does for WM_NEXTDLGCTL: focuses `to`, selecting an edit's text as Tab does.
void focusControl(HWND to);
/// Focuses the tab stop of `window` after `from` (before it when `previous`), wrapping round.
void focusNextTabStop(HWND window, HWND from, bool previous);

}  // namespace quendal::win32
