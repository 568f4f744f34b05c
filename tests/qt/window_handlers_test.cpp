// The window driven end to end: clicks go to the handlers, the dialogs are the real ones
// answered by the test, and every box is recorded instead of shown.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "app/messages.h"
#include "app/product_info.h"
#include "qt/file_dialogs.h"
#include "support/density_text.h"
#include "support/temp_dir.h"
#include "text/locale_settings.h"
#include "text/text_file.h"
#include "window_driver.h"

using quendal::qt::test::linesOf;
using quendal::qt::test::WindowDriver;
using quendal::test::TempDir;

namespace {

const QString kExample = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt");
const QString kBadRowExample = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17-bad-row.den.txt");

QString pathIn(const TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name));
}

QByteArray fileBytes(const QString& path) {
    return QByteArray::fromStdString(quendal::test::readBytes(path.toStdString()));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    quendal::test::writeBytes(path.toStdString(), bytes.toStdString());
}

QByteArray densityFile(const quendal::TextList& lines) {
    return QByteArray::fromStdString(quendal::test::joinLines(lines, "\r\n"));
}

// What the command-line converter writes for `input`, under this test's own locale.
QByteArray converterOutput(const QString& input, const TempDir& dir,
                           const QStringList& options = {}) {
    const QString output = pathIn(dir, "converted");
    QProcess converter;
    converter.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    converter.start(QStringLiteral(QUENDAL_BIN_DIR "/quendal-convert"),
                    options + QStringList{"-o", output, input});
    if (!converter.waitForFinished(60000) || converter.exitStatus() != QProcess::NormalExit ||
        converter.exitCode() != 0) {
        qWarning() << "converter failed:" << converter.readAllStandardError();
        return {};
    }
    return fileBytes(output);
}

// Every error box, whatever its message: caption, icon, one default OK, three lines.
void verifyErrorBoxLook(const quendal::qt::test::ShownBox& box) {
    QCOMPARE(box.title, QString("Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
    const QStringList lines = box.text.split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], QString("Press the Help Button or"));
    QCOMPARE(lines[2], QString("Contact %1 for assistance").arg(quendal::product::kSupportEmail));
}

}  // namespace

class WindowHandlersTest : public QObject {
    Q_OBJECT

  private slots:
    void openBuildSaveMatchesTheConverter() {
        TempDir dir;
        WindowDriver driver;
        driver.open(kExample);
        QCOMPARE(driver.labelText("labelDensityFileName"), QString("ramps-17.den.txt"));
        QCOMPARE(driver.labelText("LabelNumberOFPatches"), QString("Measured Patches: 68"));
        QVERIFY(driver.buildEnabled());
        const QStringList fileLines = QString::fromUtf8(fileBytes(kExample)).split("\r\n");
        QCOMPARE(linesOf(driver.memoText("MemoDensity")), fileLines.mid(0, fileLines.size() - 1));

        const QString saved = pathIn(dir, "curves");
        driver.buildAndSave(saved);
        QCOMPARE(driver.script.fileDialogs,
                 QStringList({"dlgOpenDensity_File", "dlgSaveCalibrationCurves"}));
        QVERIFY(driver.script.boxes.empty());
        QCOMPARE(driver.labelText("labelCalibrationFilename"), QFileInfo(saved).absoluteFilePath());
        const QStringList shown = linesOf(driver.memoText("MemoCalibration"));
        QCOMPARE(shown.size(), 4 * (1 + 17));
        QCOMPARE(shown.first(), QString("cyan 17"));

        const QByteArray expected = converterOutput(kExample, dir);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(fileBytes(saved), expected);
    }

    void correctionsLabelFollowsTheAutoCorrectBox() {
        const QString example = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-33.den.txt");
        TempDir dir;
        WindowDriver driver;
        // Hidden from the user, but what it holds is what the build reads.
        driver.find<QCheckBox>("cbAutoCorrect")->setChecked(true);
        driver.open(example);
        const QString saved = pathIn(dir, "curves");
        driver.buildAndSave(saved);
        const auto* corrections = driver.find<QLabel>("labelErrors");
        QVERIFY(corrections->isVisible());
        QVERIFY(corrections->text().startsWith("Errors corrected: "));
        QCOMPARE(corrections->size(), corrections->sizeHint());
        QCOMPARE(fileBytes(saved), converterOutput(example, dir, {"--auto-correct"}));

        driver.script.cancel();
        driver.click("buttonCGATS_Open");
        QVERIFY(!corrections->isVisible());
    }

    void dialogsOfferTheLastChoiceAgain() {
        TempDir dir;
        WindowDriver driver;
        driver.open(kExample, 4);
        QCOMPARE(driver.window().state().Encoding, std::optional(quendal::TextEncoding::Utf8));
        const QString saved = pathIn(dir, "first");
        driver.buildAndSave(saved);

        QStringList offered;
        QList<int> encodingShown;
        driver.script.onEveryModal([&](QDialog& dialog) {
            if (const auto* fileDialog = qobject_cast<QFileDialog*>(&dialog)) {
                offered.append(quendal::qt::chosenPath(*fileDialog));
                if (const QComboBox* selector = quendal::qt::encodingSelector(*fileDialog)) {
                    encodingShown.append(selector->currentIndex());
                }
            }
        });
        driver.script.cancel();
        driver.click("buttonBuildQuendalCalibration");
        driver.script.cancel();
        driver.click("buttonCGATS_Open");
        QCOMPARE(offered, QStringList({saved, kExample}));
        QCOMPARE(encodingShown, QList<int>({4}));
    }

    void openCancelled() {
        TempDir dir;
        WindowDriver driver;
        driver.open(kExample);
        const QString saved = pathIn(dir, "curves");
        driver.buildAndSave(saved);

        driver.script.cancel();
        driver.click("buttonCGATS_Open");
        QVERIFY(driver.script.boxes.empty());
        QCOMPARE(driver.memoText("MemoDensity"), QString("*.den.txt"));
        QCOMPARE(driver.memoText("MemoCalibration"),
                 QString("Quendal Densitometry Calibration Curves"));
        QCOMPARE(driver.labelText("labelDensityFileName"), QString());
        QVERIFY(driver.buildEnabled());
        // Only a later open or build changes these.
        QCOMPARE(driver.labelText("LabelNumberOFPatches"), QString("Measured Patches: 68"));
        QCOMPARE(driver.labelText("labelCalibrationFilename"), QFileInfo(saved).absoluteFilePath());

        driver.click("buttonBuildQuendalCalibration");
        QCOMPARE(driver.script.boxFirstLines(),
                 QStringList({"Density (input) file not selected."}));
    }

    void saveCancelled() {
        TempDir dir;
        WindowDriver driver;
        driver.open(kExample);
        driver.script.cancel();
        driver.click("buttonBuildQuendalCalibration");
        QVERIFY(driver.script.boxes.empty());
        QCOMPARE(linesOf(driver.memoText("MemoCalibration")).size(), 4 * (1 + 17));
        QCOMPARE(driver.labelText("labelCalibrationFilename"), QString());
        QVERIFY(driver.buildEnabled());
        QVERIFY(QDir(QString::fromStdString(dir.path().string())).isEmpty());
    }

    void errorBoxes_data() {
        QTest::addColumn<QByteArray>("content");  // null: no file at the chosen path
        QTest::addColumn<QString>("open");        // "choose" the path, "cancel", or "" not at all
        QTest::addColumn<bool>("build");
        QTest::addColumn<bool>("saveIntoMissingFolder");
        QTest::addColumn<QStringList>("firstLines");
        QTest::addColumn<bool>("buildEnabled");

        const QString fileError = "Density (input) file error.";
        const QString notSelected = "Density (input) file not selected.";
        const QByteArray good = densityFile(quendal::test::densityText(68));
        quendal::TextList headerless = quendal::test::densityText(68);
        headerless.erase(headerless.begin() + 4);
        quendal::TextList headerFirst = quendal::test::densityText(68);
        headerFirst.insert(headerFirst.begin(), std::string(headerFirst[4]));
        headerFirst.erase(headerFirst.begin() + 5);
        quendal::TextList unterminated = quendal::test::densityText(68);
        unterminated.pop_back();

        QTest::newRow("open cancelled, then build")
            << good << "cancel" << true << false << QStringList{notSelected} << true;
        QTest::newRow("chosen file missing")
            << QByteArray() << "choose" << false << false << QStringList{fileError} << true;
        QTest::newRow("chosen file missing, then build")
            << QByteArray() << "choose" << true << false << QStringList{fileError, notSelected}
            << true;
        QTest::newRow("column header missing") << densityFile(headerless) << "choose" << false
                                               << false << QStringList{fileError} << false;
        QTest::newRow("column header on the first line")
            << densityFile(headerFirst) << "choose" << false << false << QStringList{fileError}
            << false;
        QTest::newRow("no END_DATA") << densityFile(unterminated) << "choose" << false << false
                                     << QStringList{fileError} << false;
        QTest::newRow("bad data row, then build")
            << fileBytes(kBadRowExample) << "choose" << true << false
            << QStringList{fileError, "Density (input) calculation error."} << false;
        QTest::newRow("write fails")
            << good << "choose" << true << true
            << QStringList{"Quendal Calibration (output) file error."} << true;
    }

    void errorBoxes() {
        QFETCH(QByteArray, content);
        QFETCH(QString, open);
        QFETCH(bool, build);
        QFETCH(bool, saveIntoMissingFolder);
        QFETCH(QStringList, firstLines);
        QFETCH(bool, buildEnabled);

        TempDir dir;
        const QString input = pathIn(dir, "input.den.txt");
        if (!content.isNull()) {
            writeFile(input, content);
        }
        WindowDriver driver;
        if (open == "choose") {
            driver.open(input);
        } else if (open == "cancel") {
            driver.script.cancel();
            driver.click("buttonCGATS_Open");
        }
        if (build) {
            driver.script.choose(saveIntoMissingFolder ? pathIn(dir, "missing/curves")
                                                       : pathIn(dir, "curves"));
            driver.click("buttonBuildQuendalCalibration");
        }
        QCOMPARE(driver.script.boxFirstLines(), firstLines);
        for (const auto& box : driver.script.boxes) {
            verifyErrorBoxLook(box);
        }
        QCOMPARE(driver.buildEnabled(), buildEnabled);
        if (saveIntoMissingFolder) {
            // The curves stay shown; the label stays empty.
            QCOMPARE(linesOf(driver.memoText("MemoCalibration")).size(), 4 * (1 + 17));
            QCOMPARE(driver.labelText("labelCalibrationFilename"), QString());
        }
    }

    // What is wrong in a refused file waits behind "Show Details...": file, line, column, cause.
    void errorBoxDetailsSayWhy_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("build");
        QTest::addColumn<QStringList>("details");

        quendal::TextList headerless = quendal::test::densityText(68);
        headerless.erase(headerless.begin() + 4);
        quendal::TextList unterminated = quendal::test::densityText(68);
        unterminated.pop_back();
        quendal::TextList shortOfRows = quendal::test::densityText(68);
        shortOfRows.erase(shortOfRows.begin() + 10);

        QTest::newRow("column header missing")
            << densityFile(headerless) << false
            << QStringList{
                   "input.den.txt: no line is the column header: SAMPLE_ID, SAMPLE_NAME, "
                   "D_RED, D_GREEN, D_BLUE and D_VIS, each followed by one tab"};
        QTest::newRow("no END_DATA") << densityFile(unterminated) << false
                                     << QStringList{"input.den.txt: no line reads END_DATA"};
        QTest::newRow("67 data rows")
            << densityFile(shortOfRows) << false
            << QStringList{
                   "input.den.txt: 67 data rows: no patch count fits (17, 33, ... 241 "
                   "per ink)"};
        QTest::newRow("bad data row, then build")
            << fileBytes(kBadRowExample) << true
            << QStringList{"input.den.txt, line 51, D_VIS: the row ends before this column",
                           "input.den.txt: only 6 of the 17 magenta densities could be read"};
        QByteArray mixed =
            fileBytes(QStringLiteral(QUENDAL_FIXTURES_DIR "/comma-decimals.den.txt"));
        mixed.replace("68\tY100\t0,05", "68\tY100\t0.05");  // one full stop among the commas
        QTest::newRow("a decimal comma among full stops, then build")
            << mixed << true
            << QStringList{
                   "input.den.txt, line 11, D_RED: \"0,07\" uses a comma as decimal "
                   "separator",
                   "input.den.txt: only 0 of the 17 black densities could be read"};
    }

    void errorBoxDetailsSayWhy() {
        QFETCH(QByteArray, content);
        QFETCH(bool, build);
        QFETCH(QStringList, details);

        TempDir dir;
        const QString input = pathIn(dir, "input.den.txt");
        writeFile(input, content);
        WindowDriver driver;
        driver.open(input);
        if (build) {
            driver.script.choose(pathIn(dir, "curves"));
            driver.click("buttonBuildQuendalCalibration");
        }
        QStringList shown;
        for (const auto& box : driver.script.boxes) {
            verifyErrorBoxLook(box);  // the reason never enters the box's own three lines
            shown.append(box.detailedText);
        }
        QCOMPARE(shown, details);
    }

    void stateIsShownBeforeEveryModal() {
        TempDir dir;
        WindowDriver driver;
        driver.open(kExample);
        QStringList densityShown;
        QList<bool> buildShown;
        driver.script.onEveryModal([&](QDialog&) {
            densityShown.append(driver.memoText("MemoDensity"));
            buildShown.append(driver.buildEnabled());
        });
        // Reset before the dialog, then the box for the missing file over that reset state.
        driver.open(pathIn(dir, "absent.den.txt"));
        QCOMPARE(densityShown, QStringList({"*.den.txt", "*.den.txt"}));
        QCOMPARE(buildShown, QList<bool>({true, true}));
        QCOMPARE(driver.script.boxFirstLines(), QStringList({"Density (input) file error."}));
    }

    void unexpectedErrorGoesToTheDefaultHandler() {
        TempDir dir;
        const QString input = pathIn(dir, "marked.den.txt");
        writeFile(input, QByteArray("\xEF\xBB\xBF"
                                    "CGATS.17\r\n\xC3\x28\xFF\r\n"));
        const quendal::Result<quendal::TextList> loaded =
            quendal::loadTextFile(input.toStdString(), std::nullopt, "UTF-8");
        QVERIFY(!loaded);
        const std::string expected =
            quendal::messages::unexpectedErrorText(loaded.problem().reason());

        WindowDriver driver;
        QStringList densityShown;
        driver.script.onEveryModal(
            [&](QDialog&) { densityShown.append(driver.memoText("MemoDensity")); });
        driver.open(input);
        QCOMPARE(driver.script.boxes.size(), std::size_t{1});
        const auto& box = driver.script.boxes.front();
        QCOMPARE(box.title, driver.window().windowTitle());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.text, QString::fromStdString(expected));
        QVERIFY(box.text.endsWith('.'));
        QCOMPARE(densityShown.last(), QString("*.den.txt"));

        // The window keeps the reset state and stays usable.
        QCOMPARE(driver.labelText("labelDensityFileName"), QString());
        QVERIFY(driver.buildEnabled());
        driver.open(kExample);
        QCOMPARE(driver.labelText("LabelNumberOFPatches"), QString("Measured Patches: 68"));
        QCOMPARE(driver.script.boxes.size(), std::size_t{1});
    }

    void helpOpensThePageOrGivesItsAddress_data() {
        QTest::addColumn<bool>("shellFails");
        QTest::newRow("page opens") << false;
        QTest::newRow("shell fails") << true;
    }

    void helpOpensThePageOrGivesItsAddress() {
        QFETCH(bool, shellFails);
        WindowDriver driver;
        if (shellFails) {
            driver.script.failToOpenAddresses();
        }
        driver.click("btnHelp");
        // Where no browser takes the page, none takes the manual installed beside the program.
        QCOMPARE(driver.script.openedUrls.size(), std::size_t{shellFails ? 2u : 1u});
        QCOMPARE(driver.script.openedUrls.front(), QUrl(quendal::product::kHelpAddress));
        QVERIFY(driver.script.openedUrls.front().path().endsWith("/quendal-linearization.html"));
        QVERIFY(driver.script.fileDialogs.isEmpty());
        if (!shellFails) {
            QVERIFY(driver.script.boxes.empty());
            return;
        }
        // No browser took it: the box says so and gives the address to open by hand, shown and
        // behind "Show Details..." to copy; the Help button that failed is not offered again.
        QCOMPARE(driver.script.boxes.size(), std::size_t{1});
        const quendal::qt::test::ShownBox& box = driver.script.boxes.front();
        QCOMPARE(box.title, QString("Error"));
        QCOMPARE(box.text.split('\n'),
                 (QStringList{
                     "No web browser opened the help page.",
                     QString("Open %1 in a web browser or")
                         .arg(QString::fromUtf8(quendal::product::kHelpAddress)),
                     QString("Contact %1 for assistance").arg(quendal::product::kSupportEmail)}));
        const QUrl manual = driver.script.openedUrls.back();
        QVERIFY(manual.isLocalFile());
        QVERIFY(manual.path().endsWith("/manual/index.html"));
        QCOMPARE(driver.script.boxes.front().detailedText,
                 QString::fromUtf8(quendal::product::kHelpAddress) +
                     "\nThe manual installed with the program: " + manual.toLocalFile());
    }

    // Offline, the Help button opens the manual installed beside the program; F1 opens it first
    // whatever the network.
    void helpWithoutANetworkOpensTheInstalledManual() {
        WindowDriver driver;
        driver.script.hostsAnswer = false;
        driver.click("btnHelp");
        QCOMPARE(driver.script.openedUrls.size(), std::size_t{1});
        QVERIFY(driver.script.openedUrls.front().isLocalFile());
        QVERIFY(QFile::exists(driver.script.openedUrls.front().toLocalFile()));
        QVERIFY(driver.script.boxes.empty());
        driver.script.openedUrls.clear();
        driver.script.hostsAnswer = true;
        QTest::keyClick(&driver.window(), Qt::Key_F1);
        QCOMPARE(driver.script.openedUrls.size(), std::size_t{1});
        QVERIFY(driver.script.openedUrls.front().path().endsWith("/manual/index.html"));
    }

    // A folder named on the command line fails as the open dialog's choice does: the file error
    // box, the folder named behind "Show Details...", and an emptied window.
    void aFolderNamedAtStartShowsTheFileErrorBox() {
        TempDir dir;
        WindowDriver driver;
        driver.window().openNamedFiles({dir.path().string()});
        QCOMPARE(driver.script.boxes.size(), std::size_t{1});
        verifyErrorBoxLook(driver.script.boxes.front());
        QCOMPARE(driver.script.boxFirstLines(), QStringList{"Density (input) file error."});
        QVERIFY2(driver.script.boxes.front().detailedText.contains(
                     QString::fromStdString(dir.path().filename().string())),
                 qPrintable(driver.script.boxes.front().detailedText));
        QCOMPARE(driver.labelText("labelDensityFileName"), QString());
    }

    // A file that came by another way than the dialog (the command line, a drop) moves the open
    // dialog to its folder; the dialog's own choice stays where it was made.
    void theOpenDialogStartsInTheFolderOfTheFileAtHand() {
        TempDir dir;
        const QString named = pathIn(dir, "named.den.txt");
        writeFile(named, fileBytes(kExample));
        WindowDriver driver;
        QStringList folders;
        driver.script.onEveryModal([&folders](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                folders.append(files->directory().absolutePath());
            }
        });
        driver.window().openNamedFiles({named.toStdString()});
        QCOMPARE(driver.labelText("labelDensityFileName"), QString("named.den.txt"));
        driver.open(kExample);
        driver.script.cancel();
        driver.click("buttonCGATS_Open");
        QCOMPARE(folders.size(), 2);
        QCOMPARE(folders[0], QFileInfo(named).absolutePath());
        QCOMPARE(folders[1], QFileInfo(kExample).absolutePath());
        QVERIFY(QDir::currentPath() != folders[0]);
    }

    void labelsFollowTheirCaptions() {
        TempDir dir;
        const QString input = pathIn(dir, "<b>ramps &amp; inks, with a rather long name.den.txt");
        writeFile(input, fileBytes(kExample));
        WindowDriver driver;
        const auto* name = driver.find<QLabel>("labelDensityFileName");
        const auto* patches = driver.find<QLabel>("LabelNumberOFPatches");
        const int emptyWidth = patches->width();
        driver.open(input);
        QCOMPARE(name->text(), QFileInfo(input).fileName());
        QCOMPARE(name->size(), name->sizeHint());
        QVERIFY(name->width() > 200);
        QCOMPARE(patches->size(), patches->sizeHint());
        QVERIFY(patches->width() > emptyWidth);
    }

    void disabledBuildIgnoresClicks() {
        WindowDriver driver;
        driver.click("buttonBuildQuendalCalibration");
        QVERIFY(driver.script.boxes.empty());
        QVERIFY(driver.script.fileDialogs.isEmpty());
    }
};

QTEST_MAIN(WindowHandlersTest)
#include "window_handlers_test.moc"
