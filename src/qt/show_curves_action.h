#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace quendal::qt {

inline constexpr char kShowCurvesText[] = "Show Curves";
inline constexpr char kShowCurvesName[] = "actionShowCurves";
inline constexpr char kShowCurvesShortcut[] = "Ctrl+K";

/// The "Show Curves" entry, with its shortcut live anywhere in `window`: its button, the keyboard
/// shortcut and the text areas' context menus reach it.
QAction* createShowCurvesAction(QWidget& window);

/// The text area's own context menu (Copy, Select All) with `action` added after Select All.
/// The caller owns the menu.
QMenu* contextMenuWithAction(QPlainTextEdit& memo, QAction& action, QPoint position);

/// Makes the text area's context menu the one above.
void offerInContextMenu(QPlainTextEdit& memo, QAction& action);

}  // namespace quendal::qt
