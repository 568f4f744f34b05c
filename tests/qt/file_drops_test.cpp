// Files dropped on the main window: one file opens as the open dialog's choice would (a
// measurement file as the import dialog's, several as several chosen there); anything but local
// files is refused before it lands, and files that do not go together are refused with a box,
// changing nothing.

#include "qt/file_drops.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <memory>

#include <filesystem>
#include <string>
#include <vector>

#include "app/window_command_line.h"
#include "qt/import_actions.h"
#include "support/ramp_strips.h"
#include "support/temp_dir.h"
#include "window_driver.h"

using quendal::qt::test::WindowDriver;
using quendal::test::TempDir;

namespace {

// The examples directory has to arrive from the build as a string literal, since it is joined to
// the file name at compile time.
const QString kExample = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt");
const QString kRamps33 = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-33.den.txt");

// Builds what a file manager puts on a drag: one file URL per path, in the order given. The caller
// owns the result. A test may pass `*filesData(...)` straight to dropOn(), because the temporary
// lives to the end of that statement and dropOn() has sent its events and run the event loop by
// then.
std::unique_ptr<QMimeData> filesData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    data->setUrls(urls);
    return data;
}

// Sends a drag entering the window, then the drop when the drag was taken; whether each landed.
struct DropOutcome {
    bool dragAccepted = false;
    bool dropAccepted = false;
};

// Plays a whole drag synchronously, entering first, since Qt gives a drop to the widget that
// accepted the drag. A refused drag gets no drop, as with a real pointer, so dropAccepted then
// stays false and a test that checks dropAccepted alone has covered both steps. The turn of the
// event loop lets callers compare the window directly afterwards.
DropOutcome dropOn(QWidget& window, const QMimeData& data) {
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    DropOutcome outcome{enter.isAccepted(), false};
    if (outcome.dragAccepted) {
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        outcome.dropAccepted = drop.isAccepted();
        QCoreApplication::processEvents();  // the file opens once the drop has returned
    }
    return outcome;
}

// What the window shows, to compare a drop with the dialog.
QStringList shown(WindowDriver& driver) {
    // The build button's state goes in as "0" or "1", so that one list holds everything and a
    // failed QCOMPARE names the index of the first entry that differs.
    return {driver.memoText("MemoDensity"),           driver.memoText("MemoCalibration"),
            driver.labelText("labelDensityFileName"), driver.labelText("LabelNumberOFPatches"),
            driver.labelText("labelRealFileName"),    QString::number(driver.buildEnabled())};
}

}  // namespace

// The slots share no state: each makes the windows and temporary folders it needs, so they can run
// alone or in another order. Expected results mostly come from a second window driven through the
// dialog, which keeps the two routes equal even when the texts shown change.
class FileDropsTest : public QObject {
    Q_OBJECT

  private slots:
    void localFilesAreTakenWithoutLookingAtThem() {
        TempDir dir;
        const QString folder = QString::fromStdString(dir.path().string());
        const QString missing = QDir(folder).filePath("missing.den.txt");
        using Paths = std::optional<std::vector<std::string>>;
        // A missing file is the dialog's case too: opening it reports the file error. Whether
        // the files go together, or a folder, is the handler's to say once dropped.
        const QStringList taken[] = {{kExample}, {missing}, {kExample, kRamps33}, {folder}};
        // Paths come back in the order dropped. The missing file and the folder are returned like
        // the others, which shows that the decision rests on the URLs and not on the disk.
        for (const QStringList& paths : taken) {
            std::vector<std::string> expected;
            for (const QString& path : paths) {
                expected.push_back(path.toStdString());
            }
            QCOMPARE(quendal::qt::droppedFiles(*filesData(paths)), Paths(expected));
        }

        QMimeData remote;
        remote.setUrls({QUrl::fromLocalFile(kExample), QUrl("https://example.com/ramps.den.txt")});
        QMimeData text;
        text.setText(kExample);
        const std::unique_ptr<QMimeData> none = filesData({});
        // Refusal is an empty optional, not an optional holding an empty list, and that goes for a
        // drop without URLs too. In `remote` the first URL is a local file, yet the second one
        // refuses the whole drop, so part of a drop is not taken. `text` holds a valid path, but
        // as plain text and not as a URL.
        for (const QMimeData* refused : {none.get(), &remote, &text}) {
            QCOMPARE(quendal::qt::droppedFiles(*refused), Paths());
        }
    }

    void aDroppedFileOpensAsTheDialogWould() {
        WindowDriver viaDialog;
        viaDialog.open(kExample);
        WindowDriver viaDrop;
        viaDrop.open(kRamps33);  // something to reset
        const DropOutcome outcome = dropOn(viaDrop.window(), *filesData({kExample}));
        QVERIFY(outcome.dragAccepted);
        QVERIFY(outcome.dropAccepted);
        QCOMPARE(shown(viaDrop), shown(viaDialog));
        QCOMPARE(viaDrop.labelText("LabelNumberOFPatches"), QString("Measured Patches: 68"));
        QVERIFY(viaDrop.script.boxes.empty());
        // The one dialog listed belongs to the open() of kRamps33 above; the drop itself added
        // none.
        QCOMPARE(viaDrop.script.fileDialogs, QStringList({"dlgOpenDensity_File"}));
    }

    void aDroppedFileFailsAsTheDialogWould() {
        TempDir dir;
        const QString missing = QString::fromStdString(dir.file("missing.den.txt"));
        WindowDriver viaDialog;
        viaDialog.open(missing);
        WindowDriver viaDrop;
        // Both windows start fresh, so equal contents afterwards mean that the failed drop left
        // the window just as the failed dialog does.
        QVERIFY(dropOn(viaDrop.window(), *filesData({missing})).dropAccepted);
        QCOMPARE(viaDrop.script.boxFirstLines(), QStringList({"Density (input) file error."}));
        QCOMPARE(viaDrop.script.boxFirstLines(), viaDialog.script.boxFirstLines());
        QCOMPARE(shown(viaDrop), shown(viaDialog));
    }

    void aDroppedMeasurementFileIsImportedAsTheImportDialogWould() {
        TempDir dir;
        const QString chart = QString::fromStdString(dir.file("chart.txt"));
        quendal::test::writeBytes(chart.toStdString(), quendal::test::rampStripFile({}));
        WindowDriver viaDialog;
        // The answer is scripted before the action is triggered, as nothing between the trigger
        // and the comparison could give it.
        viaDialog.script.choose(chart);
        viaDialog.window()
            .findChild<QAction*>(QString::fromLatin1(quendal::qt::kImportMeasurementsName))
            ->trigger();
        WindowDriver viaDrop;
        viaDrop.open(kRamps33);  // something to reset
        QVERIFY(dropOn(viaDrop.window(), *filesData({chart})).dropAccepted);
        QVERIFY(viaDrop.script.boxes.empty());
        QCOMPARE(shown(viaDrop), shown(viaDialog));
        QCOMPARE(viaDrop.labelText("labelDensityFileName"), QString("chart.txt"));
        // Again the single entry comes from opening kRamps33: the measurement file was recognised
        // without the import dialog being shown.
        QCOMPARE(viaDrop.script.fileDialogs, QStringList({"dlgOpenDensity_File"}));
    }

    void severalMeasurementFilesAreImportedTogether() {
        TempDir dir;
        const QString first = QString::fromStdString(dir.file("a.txt"));
        const QString second = QString::fromStdString(dir.file("b.txt"));
        for (const QString& print : {first, second}) {
            quendal::test::writeBytes(print.toStdString(), quendal::test::rampStripFile({}));
        }
        WindowDriver driver;
        const DropOutcome outcome = dropOn(driver.window(), *filesData({first, second}));
        QVERIFY(outcome.dragAccepted);
        QVERIFY(outcome.dropAccepted);
        QVERIFY(driver.script.boxes.empty());
        // The label joins the names in the order dropped.
        QCOMPARE(driver.labelText("labelDensityFileName"), QString("a.txt, b.txt"));
        QVERIFY(driver.buildEnabled());
    }

    void severalDensityFilesOrAFolderAreRefusedWithABoxAndNoChange() {
        TempDir dir;
        const QString folder = QString::fromStdString(dir.path().string());
        WindowDriver driver;
        driver.open(kExample);
        // Taken with the example already open, so an unchanged window means that the file is still
        // there, not that the window is empty.
        const QStringList before = shown(driver);
        for (const QStringList& paths : {QStringList{kExample, kRamps33}, QStringList{folder}}) {
            const DropOutcome outcome = dropOn(driver.window(), *filesData(paths));
            // The drop is accepted although its files are refused: the drag carried local files,
            // and the refusal comes afterwards as a box. Two drops therefore give the two boxes
            // compared below.
            QVERIFY(outcome.dropAccepted);
        }
        QCOMPARE(shown(driver), before);
        QCOMPARE(driver.script.boxFirstLines(),
                 QStringList({"Dropped files not opened.", "Dropped files not opened."}));
    }

    void aNameThatIsNotUtf8OpensFromADropAndTheCommandLine() {
        TempDir dir;
        // The byte E9 opens a three-byte sequence in UTF-8, but the "." after it cannot continue
        // one, so the name is not valid UTF-8. The file system has to allow such names; where it
        // does not, copy_file throws.
        const std::string path = dir.file("caf\xe9.den.txt");
        std::filesystem::copy_file(kExample.toStdString(), path);
        // As a file manager puts it in a drag: the name's bytes percent-encoded.
        QMimeData data;
        // Built from encoded bytes and not with fromLocalFile(), because a QString cannot carry
        // the lone byte. The name becomes "caf%E9.den.txt", while the slashes stay as they are and
        // keep separating the folders.
        data.setUrls({QUrl::fromEncoded("file://" +
                                        QByteArray::fromStdString(path).toPercentEncoding("/"))});
        QCOMPARE(quendal::qt::droppedFiles(data), std::optional(std::vector<std::string>{path}));

        const QString shownName = QStringLiteral("caf\uFFFD.den.txt");  // decoded for display
        WindowDriver viaDrop;
        QVERIFY(dropOn(viaDrop.window(), data).dropAccepted);
        WindowDriver viaCommandLine;
        const quendal::StartRequest request =
            quendal::readWindowCommandLine({path}, {"quendal-linearization", false});
        QCOMPARE(request.files, std::vector<std::string>{path});
        viaCommandLine.window().openNamedFiles(request.files);
        for (WindowDriver* driver : {&viaDrop, &viaCommandLine}) {
            QVERIFY(driver->script.boxes.empty());
            QCOMPARE(driver->labelText("labelDensityFileName"), shownName);
            QCOMPARE(driver->labelText("LabelNumberOFPatches"), QString("Measured Patches: 68"));
            // The label shows the replacement character, but the window's state keeps the original
            // byte. Taking the name back from the label would lose it.
            QCOMPARE(driver->window().state().labelDensityFileName, std::string("caf\xe9.den.txt"));
        }
    }

    // dropOn() sends its events to the window itself, so the other tests would not notice a text
    // area catching the drag first. A scroll area and its viewport are separate widgets, each with
    // its own acceptDrops, and the viewport is the one under the pointer, hence both checks.
    void dropsOnTheTextAreasReachTheWindow() {
        WindowDriver driver;
        QVERIFY(driver.window().acceptDrops());
        for (const char* memo : {"MemoDensity", "MemoCalibration"}) {
            const auto* area = driver.find<QAbstractScrollArea>(memo);
            QVERIFY2(!area->acceptDrops() && !area->viewport()->acceptDrops(), memo);
        }
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The include after it brings in the moc
// output, required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(FileDropsTest)
#include "file_drops_test.moc"
