// The program module QuendalLinearization: start the application, create the one window and
// run the event loop until it is closed. Nothing happens at start or exit beyond that.

#include <QApplication>

#include "platform/locale_settings.h"
#include "platform/qt/application_info.h"
#include "platform/qt/calibration_curves_form.h"

quendal::qt::TfCalibrationCurves* fCalibrationCurves = nullptr;

int main(int argc, char* argv[]) {
    // Read before Qt starts: Qt may switch the C library to a UTF-8 character set of its own,
    // and files must be read and written in the user's.
    quendal::LocaleSettings locale = quendal::LocaleSettings::fromUserLocale();

    QApplication application(argc, argv);
    quendal::qt::applyProductInfo();

    quendal::qt::TfCalibrationCurves window(std::move(locale));
    fCalibrationCurves = &window;
    window.show();
    const int status = QApplication::exec();
    fCalibrationCurves = nullptr;
    return status;
}
