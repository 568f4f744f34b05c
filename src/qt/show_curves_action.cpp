#include "qt/show_curves_action.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "qt/qt_text.h"

namespace quendal::qt {

QAction* createShowCurvesAction(QWidget& window) {
    auto* action = new QAction(fromUtf8(kShowCurvesText), &window);
    action->setObjectName(kShowCurvesName);
    action->setShortcut(QKeySequence(fromUtf8(kShowCurvesShortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

}  // namespace quendal::qt
