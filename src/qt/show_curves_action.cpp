#include "qt/show_curves_action.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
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

QMenu* contextMenuWithAction(QPlainTextEdit& memo, QAction& action, QPoint position) {
    QMenu* menu = memo.createStandardContextMenu(position);
    menu->addSeparator();
    menu->addAction(&action);
    return menu;
}

void offerInContextMenu(QPlainTextEdit& memo, QAction& action) {
    memo.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&memo, &QWidget::customContextMenuRequested, &memo,
                     [&memo, &action](const QPoint& position) {
                         QMenu* menu = contextMenuWithAction(memo, action, position);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->popup(memo.viewport()->mapToGlobal(position));
                     });
}

}  // namespace quendal::qt
