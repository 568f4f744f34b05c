#include "qt/background_work.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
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

bool anyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->isVisible(); });
}

// While installed, drops the user's input to every window (closing, painting and resizing still
// go through) and ends the wait once no window is shown any more.
class WaitingFilter : public QObject {
  public:
    explicit WaitingFilter(QEventLoop& loop) : loop_(loop) { qApp->installEventFilter(this); }
    ~WaitingFilter() override { qApp->removeEventFilter(this); }
    WaitingFilter(const WaitingFilter&) = delete;
    WaitingFilter& operator=(const WaitingFilter&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Shortcut:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            case QEvent::Hide:
                // Asked once the hiding is done: a closed window is still shown while it hides.
                QTimer::singleShot(0, &loop_, [&loop = loop_] {
                    if (!anyWindowShown()) {
                        loop.quit();
                    }
                });
                return false;
            default:
                return dynamic_cast<QInputEvent*>(event) != nullptr ||
                       QObject::eventFilter(watched, event);
        }
    }

  private:
    QEventLoop& loop_;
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

    {
        const WaitingFilter filter(loop);
        const BusyCursor busy;
        loop.exec();  // also left when the application quits
    }
    const std::lock_guard lock(handoff->mutex);
    handoff->waiting = nullptr;
    return handoff->done;
}

}  // namespace quendal::qt
