/*
 * Gives windows and scroll areas their keyboard commands in two ways. Shortcuts are actions owned
 * by the window, which respond only once added to it and while that window is active; Shift+F10 is
 * caught by an event filter and turned into a context menu event.
 */
#include "qt/window_keys.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace quendal::qt {
namespace {

// Sends the area a keyboard context menu request at its input cursor.
class ShiftF10Filter : public QObject {
  public:
    // The area is also the filter's parent, so the filter is deleted with it and needs no other
    // owner.
    explicit ShiftF10Filter(QAbstractScrollArea& area) : QObject(&area), area_(area) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must match exactly: Ctrl+Shift+F10 goes on to the area as an ordinary key.
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) {
            return QObject::eventFilter(watched, event);
        }
        QWidget* viewport = area_.viewport();
        const QPoint at = area_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, viewport->mapToGlobal(at));
        // Delivered before sendEvent returns, so the request can live on the stack.
        QApplication::sendEvent(viewport, &request);
        // Consumes the key press, so the area does not handle it as well.
        return true;
    }

  private:
    QAbstractScrollArea& area_;
};

}  // namespace

void closeOnEscapeAndCtrlW(QWidget& window) {
    auto* close = new QAction(&window);
    close->setObjectName(kCloseCurvesName);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

void openContextMenuOnShiftF10(QAbstractScrollArea& area) {
    area.installEventFilter(new ShiftF10Filter(area));
}

void runOnKeys(QWidget& window, const QKeySequence& keys, const char* name,
               std::function<void()> whenPressed) {
    auto* action = new QAction(&window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The window is the connection's context: whatever `whenPressed` captures must stay valid
    // until the window is destroyed.
    QObject::connect(action, &QAction::triggered, &window, std::move(whenPressed));
    window.addAction(action);
}

void pressOnKeys(QAbstractButton& button, const QKeySequence& keys) {
    // A window action, not the button's own shortcut: that one would also move the focus to
    // the button, and press it only a moment later.
    QWidget* window = button.window();
    auto* press = new QAction(window);
    // Built from the name the button has now, so name it first: "btnHelp" gives "btnHelpKeys".
    press->setObjectName(button.objectName() + QStringLiteral("Keys"));
    press->setShortcut(keys);
    press->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(press, &QAction::triggered, &button, &QAbstractButton::click);
    window->addAction(press);
    // Screen readers tell the keys after the button's name.
    button.setAccessibleDescription(keys.toString(QKeySequence::NativeText));
}

}  // namespace quendal::qt
