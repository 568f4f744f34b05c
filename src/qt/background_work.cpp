#include "qt/background_work.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputEvent>
#include <memory>
#include <mutex>
#include <thread>

namespace quendal::qt {
namespace {

// What the worker and the waiting window share; the worker may outlive the window's wait.
struct Handoff {
    std::mutex mutex;
    QEventLoop* waiting = nullptr;  // null once nobody waits any more
    bool done = false;
};

// Drops the user's input to every window while it is installed; closing, painting and resizing
// still go through.
class InputBlocker : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Shortcut:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return dynamic_cast<QInputEvent*>(event) != nullptr ||
                       QObject::eventFilter(watched, event);
        }
    }
};

class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

bool runInBackground(std::function<void()> work) {
    auto handoff = std::make_shared<Handoff>();
    QEventLoop loop;
    handoff->waiting = &loop;
    std::thread([handoff, work = std::move(work)] {
        work();
        const std::lock_guard lock(handoff->mutex);
        handoff->done = true;
        if (handoff->waiting != nullptr) {
            QMetaObject::invokeMethod(handoff->waiting, &QEventLoop::quit, Qt::QueuedConnection);
        }
    }).detach();

    InputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &loop, &QEventLoop::quit);
    {
        const BusyCursor busy;
        loop.exec();  // also left when the application quits
    }
    qApp->removeEventFilter(&blocker);
    const std::lock_guard lock(handoff->mutex);
    handoff->waiting = nullptr;
    return handoff->done;
}

}  // namespace quendal::qt
