// The floor quendal-linearization's start is measured against (bench/window_start.sh): an empty
// Qt window of the same client size, shown the same way and quitting the same way.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/control_table.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(quendal::kClientWidth, quendal::kClientHeight);
    window.move(quendal::kWindowLeft, quendal::kWindowTop);
    window.show();
    if (qEnvironmentVariableIsSet("QUENDAL_QUIT_AFTER_SHOW")) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    }
    return QApplication::exec();
}
