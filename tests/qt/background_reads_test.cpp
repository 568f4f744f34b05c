// The window never waits on a file. A pipe or a device is refused at once on every way a file
// reaches the window; a read that hangs (as on a stalled mount) runs in the background while
// the window paints, takes no input and can be closed.

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "input/problem.h"
#include "qt/background_work.h"
#include "qt/curves_window.h"
#include "qt/import_actions.h"
#include "qt/qt_text.h"
#include "support/temp_dir.h"
#include "text/text_file.h"
#include "window_driver.h"

using quendal::qt::test::WindowDriver;
using quendal::test::TempDir;

namespace {

constexpr int kGenerousMilliseconds = 20000;
const QString kExample = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt");

std::string fifoIn(const TempDir& dir) {
    const std::string path = dir.file("pipe.den.txt");
    if (mkfifo(path.c_str(), 0600) != 0) {
        qFatal("mkfifo failed");
    }
    return path;
}

void drop(QWidget& window, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent dropped(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    QCoreApplication::processEvents();  // the file opens once the drop has returned
}

void compare(WindowDriver& driver, const std::string& path) {
    driver.open(kExample);
    driver.script.cancel();
    driver.click("buttonBuildQuendalCalibration");
    driver.window().showCurves();
    auto* curves = driver.window().findChild<quendal::qt::CurvesWindow*>();
    driver.script.choose(QString::fromStdString(path));
    QTest::mouseClick(curves->findChild<QPushButton*>(quendal::qt::kCompareWithName),
                      Qt::LeftButton);
}

// One way a file reaches the window.
using Way = std::function<void(WindowDriver&, const std::string&)>;

// Lets a read blocked on `fifo` go on: writes `bytes` to it and closes it.
void release(const std::string& fifo, const std::string& bytes) {
    std::ofstream(fifo, std::ios::binary) << bytes;
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

Q_DECLARE_METATYPE(Way)

class BackgroundReadsTest : public QObject {
    Q_OBJECT

  private slots:
    void aPipeOrADeviceIsRefusedOnEveryWay_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("firstLine");
        const QString fileError = quendal::qt::fromUtf8(quendal::messages::kDensityFileError);
        const QString importError = quendal::qt::fromUtf8(quendal::messages::kMeasurementFileError);
        const Way commandLine = [](WindowDriver& driver, const std::string& path) {
            driver.window().openNamedFiles({path});  // as the program opens its FILE argument
        };
        const Way dropped = [](WindowDriver& driver, const std::string& path) {
            drop(driver.window(), path);
        };
        const Way opened = [](WindowDriver& driver, const std::string& path) {
            driver.open(QString::fromStdString(path));
        };
        const Way imported = [](WindowDriver& driver, const std::string& path) {
            driver.script.choose(QString::fromStdString(path));
            driver.window()
                .findChild<QAction*>(QString::fromLatin1(quendal::qt::kImportMeasurementsName))
                ->trigger();
        };
        for (const bool pipe : {true, false}) {
            const char* what = pipe ? "pipe" : "device";
            QTest::addRow("%s on the command line", what) << pipe << commandLine << fileError;
            QTest::addRow("%s dropped", what) << pipe << dropped << fileError;
            QTest::addRow("%s in the open dialog", what) << pipe << opened << fileError;
            QTest::addRow("%s imported", what) << pipe << imported << importError;
            QTest::addRow("%s compared with", what) << pipe << Way(compare) << fileError;
        }
    }

    void aPipeOrADeviceIsRefusedOnEveryWay() {
        QFETCH(bool, pipe);
        QFETCH(Way, way);
        QFETCH(QString, firstLine);
        const TempDir dir;
        const std::string path = pipe ? fifoIn(dir) : std::string("/dev/zero");
        WindowDriver driver;
        way(driver, path);  // a wait here is the fault itself
        QCOMPARE(driver.script.boxFirstLines(), QStringList{firstLine});
        const QString reason = driver.script.boxes.front().detailedText;
        QVERIFY2(reason.contains(QString::fromStdString(path + ": not a regular file")),
                 qPrintable(reason));

        driver.script.boxes.clear();
        driver.open(kExample);
        QVERIFY(driver.script.boxes.empty());
        QCOMPARE(driver.labelText("labelDensityFileName"), QString("ramps-17.den.txt"));
    }

    void aHangingReadLeavesTheWindowPaintedAndDeafUntilItsResultArrives() {
        const TempDir dir;
        const std::string fifo = fifoIn(dir);
        WindowDriver driver;
        const PaintCount paints(driver.window());
        bool painted = false;
        bool clickIgnored = false;
        QTimer::singleShot(0, &driver.window(), [&] {
            driver.window().update();
            painted = QTest::qWaitFor([&] { return paints.count > 0; }, kGenerousMilliseconds);
            driver.script.choose(kExample);
            driver.click("buttonCGATS_Open");
            clickIgnored = driver.script.fileDialogs.isEmpty();
            release(fifo, "ramps");
        });
        auto bytes = std::make_shared<std::string>();
        const bool finished = quendal::qt::runInBackground([fifo, bytes] {
            *bytes = quendal::readFileBytes(fifo, quendal::Blocking::Allowed).value();
        });
        QVERIFY(finished);
        QVERIFY(painted);
        QVERIFY(clickIgnored);
        QCOMPARE(*bytes, std::string("ramps"));
        driver.click("buttonCGATS_Open");  // input reaches the window again
        QCOMPARE(driver.script.fileDialogs.size(), 1);
    }

    void closingTheWindowAbandonsAHangingRead() {
        const TempDir dir;
        const std::string fifo = fifoIn(dir);
        WindowDriver driver;
        QTimer::singleShot(0, &driver.window(), [&] { driver.window().close(); });
        auto bytes = std::make_shared<std::string>();
        const bool finished = quendal::qt::runInBackground([fifo, bytes] {
            // The pipe goes with the test's folder, perhaps before it was even opened.
            const quendal::Result<std::string> read =
                quendal::readFileBytes(fifo, quendal::Blocking::Allowed);
            if (read) {
                *bytes = *read;
            }
        });
        QVERIFY(!finished);
        QVERIFY(!driver.window().isVisible());
        QVERIFY(bytes->empty());
        // The read is left blocked: the program must still be able to end.
    }

    void theProgramEndsWhileAnAbandonedReadHangs() {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"closingTheWindowAbandonsAHangingRead"});
        QVERIFY(child.waitForFinished(kGenerousMilliseconds));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

QTEST_MAIN(BackgroundReadsTest)
#include "background_reads_test.moc"
