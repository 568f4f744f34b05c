// The program module QuendalLinearization: start the application, create the one window and
// run the event loop until it is closed. A density file named on the command line (as a file
// manager passes it) opens as if chosen in the open dialog; --help and --version answer
// without a window.

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/window_command_line.h"
#include "qt/application_info.h"
#include "qt/calibration_curves_form.h"
#include "qt/portal_file_chooser.h"
#include "text/locale_settings.h"

quendal::qt::TfCalibrationCurves* fCalibrationCurves = nullptr;

namespace {

constexpr int kUsageError = 2;
constexpr quendal::CommandLineStyle kCommandLineStyle{"quendal-linearization", false};

// The arguments after the program's name that Qt has left of its own options, as the system's
// bytes: a file name need not be valid in any character set.
std::vector<std::string> commandLine(int argc, char* argv[]) {
    std::vector<std::string> arguments;
#ifdef Q_OS_WIN
    // Windows hands the program its command line as UTF-16, which Qt keeps whole.
    (void)argc;
    (void)argv;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        arguments.push_back(QFile::encodeName(all[i]).toStdString());
    }
#else
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
#endif
    return arguments;
}

void print(std::FILE* stream, const std::string& text) {
    std::fputs((text + '\n').c_str(), stream);
}

// --help and --version answer in the terminal before any window exists, so they need no display.
// Qt's own options (-platform, -style, ...) are still on the line here: only help and version
// count in this first reading.
std::optional<int> answerInTerminal(int argc, char* argv[]) {
    const QCoreApplication terminal(argc, argv);
    const quendal::StartRequest request =
        quendal::readWindowCommandLine(commandLine(argc, argv), kCommandLineStyle);
    using Action = quendal::StartRequest::Action;
    if (request.action == Action::ShowHelp || request.action == Action::ShowVersion) {
        print(stdout, request.text);
        return 0;
    }
    return std::nullopt;
}

// Set only by bench/window_start.sh, which measures the time from start to a shown window: the
// program quits once the event loop has shown it.
void quitOnceShownWhenMeasured(QApplication& application) {
    if (qEnvironmentVariableIsSet("QUENDAL_QUIT_AFTER_SHOW")) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    }
}

void openNamedFiles(quendal::qt::TfCalibrationCurves& window, std::vector<std::string> paths) {
    if (paths.empty()) {
        return;
    }
    // Once the loop runs, so that an error box has a shown window to sit over; a file that
    // cannot be opened says why in it, as the open dialog's choice would.
    QTimer::singleShot(0, &window,
                       [&window, paths = std::move(paths)] { window.openNamedFiles(paths); });
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before Qt starts: Qt may switch the C library to a UTF-8 character set of its own,
    // and files must be read and written in the user's.
    quendal::LocaleSettings locale = quendal::LocaleSettings::fromUserLocale();

    if (const std::optional<int> status = answerInTerminal(argc, argv)) {
        return *status;
    }

    QApplication application(argc, argv);
    // Qt adopted the user's whole locale again: numbers in files stay plain, as
    // LocaleSettings::fromUserLocale left them.
    std::setlocale(LC_NUMERIC, "C");
    quendal::qt::applyProductInfo();
    // Read again now that Qt has taken its own options, such as -platform.
    quendal::StartRequest request =
        quendal::readWindowCommandLine(commandLine(argc, argv), kCommandLineStyle);
    if (request.action == quendal::StartRequest::Action::Refuse) {
        print(stderr, std::string(kCommandLineStyle.programName) + ": " + request.text);
        return kUsageError;
    }

    quendal::qt::ModalSeams seams;
    if (quendal::qt::desktopPortalRequested(std::getenv("QT_QPA_PLATFORMTHEME"))) {
        seams.askDesktop = quendal::qt::askDesktopPortal;
    }
    quendal::qt::TfCalibrationCurves window(std::move(locale), std::move(seams));
    fCalibrationCurves = &window;
    window.show();
    quitOnceShownWhenMeasured(application);
    openNamedFiles(window, std::move(request.files));
    const int status = QApplication::exec();
    fCalibrationCurves = nullptr;
    return status;
}
