#pragma once

class QAction;
class QWidget;

namespace quendal::qt {

inline constexpr char kShowCurvesText[] = "Show Curves";
inline constexpr char kShowCurvesName[] = "actionShowCurves";
inline constexpr char kShowCurvesShortcut[] = "Ctrl+K";

/// The "Show Curves" entry, with its shortcut live anywhere in `window`: its button, the keyboard
/// shortcut and the text areas' context menus reach it.
QAction* createShowCurvesAction(QWidget& window);

}  // namespace quendal::qt
