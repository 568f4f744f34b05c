// The program module QuendalLinearization: start the application, create the one window and
// run the event loop until it is closed. A density file named on the command line (as a file
// manager passes it) opens as if it had been dropped on the window.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "qt/application_info.h"
#include "qt/calibration_curves_form.h"
#include "qt/qt_text.h"
#include "text/locale_settings.h"

quendal::qt::TfCalibrationCurves* fCalibrationCurves = nullptr;

namespace {

// The arguments left after Qt has taken its own options, the program name dropped.
std::vector<std::string> namedFiles() {
    QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> paths;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        paths.push_back(quendal::qt::toFileName(arguments.at(i)));
    }
    return paths;
}

void openNamedFiles(quendal::qt::TfCalibrationCurves& window, std::vector<std::string> paths) {
    if (paths.empty()) {
        return;
    }
    // Once the loop runs, so that an error box has a shown window to sit over.
    QTimer::singleShot(0, &window, [&window, paths = std::move(paths)] {
        if (!window.openFiles(paths)) {
            std::fputs(
                "quendal-linearization: only one density file can be opened, not a folder "
                "or several files\n",
                stderr);
        }
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before Qt starts: Qt may switch the C library to a UTF-8 character set of its own,
    // and files must be read and written in the user's.
    quendal::LocaleSettings locale = quendal::LocaleSettings::fromUserLocale();

    QApplication application(argc, argv);
    quendal::qt::applyProductInfo();

    quendal::qt::TfCalibrationCurves window(std::move(locale));
    fCalibrationCurves = &window;
    window.show();
    openNamedFiles(window, namedFiles());
    const int status = QApplication::exec();
    fCalibrationCurves = nullptr;
    return status;
}
