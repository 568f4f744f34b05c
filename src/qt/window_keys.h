#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QAbstractScrollArea;
class QWidget;

namespace quendal::qt {

inline constexpr char kCloseCurvesName[] = "actionCloseCurves";

/// Escape and Ctrl+W close `window` (a window of its own, not a dialog, so Qt gives it neither).
void closeOnEscapeAndCtrlW(QWidget& window);

/// Shift+F10 opens `area`'s context menu as the Menu key does, at its text cursor rather than
/// wherever the mouse happens to be.
void openContextMenuOnShiftF10(QAbstractScrollArea& area);

/// `keys` anywhere in `button`'s window press `button` as a click does: nothing while it is
/// disabled, and the focus stays where it is. The button's caption and tooltip stay as they
/// are; its description for screen readers names the keys.
void pressOnKeys(QAbstractButton& button, const QKeySequence& keys);

/// `keys` anywhere in `window` run `whenPressed`; its name is `name` (for tests to find it).
void runOnKeys(QWidget& window, const QKeySequence& keys, const char* name,
               std::function<void()> whenPressed);

}  // namespace quendal::qt
