// The desktop's file chooser through the XDG desktop portal, played by a fake portal on the test's
// own session bus: what the window asks it, and that a chosen name which is not UTF-8 opens and
// saves with its bytes intact, which Qt's own dialog cannot list at all.

#include "qt/portal_file_chooser.h"

#include <QAction>
#include <QDBusConnection>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "app/calibration_curves_window.h"
#include "fake_desktop_portal.h"
#include "qt/import_actions.h"
#include "support/fake_platform.h"
#include "support/ramp_strips.h"
#include "support/temp_dir.h"
#include "window_driver.h"

using quendal::qt::test::FakeDesktopPortal;
using quendal::qt::test::WindowDriver;
using quendal::test::readBytes;
using quendal::test::TempDir;

namespace {

const std::string kExample = QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt";

QByteArray withNul(const std::string& path) {
    QByteArray bytes = QByteArray::fromStdString(path);
    bytes.append('\0');
    return bytes;
}

// A window whose file dialogs go to the desktop portal first.
std::unique_ptr<WindowDriver> portalWindow() {
    auto driver = std::make_unique<WindowDriver>();
    driver->script.desktop = quendal::qt::askDesktopPortal;
    return driver;
}

QStringList shownNames(const WindowDriver& driver) {
    return {driver.labelText("labelDensityFileName"), driver.labelText("LabelNumberOFPatches"),
            driver.labelText("labelRealFileName")};
}

}  // namespace

class PortalFileChooserTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (!QDBusConnection::sessionBus().isConnected()) {
            QSKIP("no session bus: these tests run under dbus-run-session");
        }
    }

    void theEnvironmentAsksForThePortalAsQtDecides_data() {
        QTest::addColumn<QByteArray>("theme");
        QTest::addColumn<bool>("requested");
        QTest::newRow("the portal theme") << QByteArray("xdgdesktopportal") << true;
        QTest::newRow("flatpak") << QByteArray("flatpak") << true;
        QTest::newRow("snap") << QByteArray("snap") << true;
        QTest::newRow("gtk3") << QByteArray("gtk3") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void theEnvironmentAsksForThePortalAsQtDecides() {
        QFETCH(QByteArray, theme);
        QFETCH(bool, requested);
        QCOMPARE(quendal::qt::desktopPortalRequested(theme.constData()), requested);
    }
    void noThemeAsksForNoPortal() { QVERIFY(!quendal::qt::desktopPortalRequested(nullptr)); }

    void aNameThatIsNotUtf8OpensThroughThePortal() {
        TempDir dir;
        const std::string path = dir.file("caf\xe9.den.txt");
        std::filesystem::copy_file(kExample, path);
        FakeDesktopPortal portal;
        QVERIFY(portal.isServing());
        const auto driver = portalWindow();

        portal.choose(QByteArray::fromStdString(path), QStringLiteral("4"));
        driver->click("buttonCGATS_Open");

        QVERIFY(driver->script.fileDialogs.isEmpty());  // the window's own dialog never showed
        QVERIFY(driver->script.boxes.empty());
        QCOMPARE(driver->window().state().labelDensityFileName, std::string("caf\xe9.den.txt"));
        QCOMPARE(driver->labelText("labelDensityFileName"), QStringLiteral("caf\uFFFD.den.txt"));
        QCOMPARE(driver->labelText("LabelNumberOFPatches"), QStringLiteral("Measured Patches: 68"));
        QVERIFY(driver->buildEnabled());
    }

    void theQuestionCarriesTheFiltersTheEncodingsAndTheLastPlace() {
        TempDir dir;
        const std::string path = dir.file("caf\xe9.den.txt");
        std::filesystem::copy_file(kExample, path);
        FakeDesktopPortal portal;
        const auto driver = portalWindow();

        portal.choose(QByteArray::fromStdString(path), QStringLiteral("4"));
        driver->click("buttonCGATS_Open");
        portal.cancel();
        driver->click("buttonCGATS_Open");

        QCOMPARE(portal.questions.size(), std::size_t{2});
        const quendal::qt::test::PortalQuestion& first = portal.questions[0];
        QCOMPARE(first.method, QStringLiteral("OpenFile"));
        QVERIFY(!first.title.isEmpty());
        QCOMPARE(first.filters,
                 (QStringList{"Density files (*.den.txt): *.den.txt", "All files (*): *"}));
        QCOMPARE(first.currentFilter, QStringLiteral("Density files (*.den.txt): *.den.txt"));
        const QString entries = "[0=ANSI,1=ASCII,2=Unicode,3=Big Endian Unicode,4=UTF-8,5=UTF-7]";
        QCOMPARE(first.choices, QStringList{"encoding Encoding: " + entries + " 0"});
        // Asked again: the folder of the name chosen, its bytes whole, and the encoding kept.
        const quendal::qt::test::PortalQuestion& again = portal.questions[1];
        QCOMPARE(again.currentFolder, withNul(dir.path().string()));
        QCOMPARE(again.choices, QStringList{"encoding Encoding: " + entries + " 4"});
    }

    void aBuildSavesUnderTheChosenBytesWhichAreOfferedAgain() {
        TempDir dir;
        FakeDesktopPortal portal;
        const auto driver = portalWindow();
        portal.choose(QByteArray::fromStdString(kExample));
        driver->click("buttonCGATS_Open");

        const std::string target = dir.file("r\xe9sultat_calibrationCurves");
        portal.choose(QByteArray::fromStdString(target));
        driver->click("buttonBuildQuendalCalibration");
        portal.cancel();
        driver->click("buttonBuildQuendalCalibration");
        // The same build saved through the window's own dialog, to compare the bytes with.
        driver->script.desktop = nullptr;
        const std::string plain = dir.file("plain_calibrationCurves");
        driver->buildAndSave(QString::fromStdString(plain));

        QVERIFY(driver->script.boxes.empty());
        QCOMPARE(portal.questions.size(), std::size_t{3});
        const quendal::qt::test::PortalQuestion& save = portal.questions[1];
        QCOMPARE(save.method, QStringLiteral("SaveFile"));
        QCOMPARE(save.currentName, QStringLiteral("densitometry_calibrationCurves"));
        QVERIFY(save.filters.isEmpty());
        QVERIFY(save.choices.isEmpty());
        QCOMPARE(portal.questions[2].currentFile, withNul(target));
        QVERIFY(std::filesystem::exists(target));
        QCOMPARE(readBytes(target), readBytes(plain));
    }

    void cancellingIsTheSameAsCancellingTheWindowsOwnDialog() {
        FakeDesktopPortal portal;
        const auto viaPortal = portalWindow();
        WindowDriver viaDialog;

        portal.cancel();
        viaPortal->click("buttonCGATS_Open");
        viaDialog.script.cancel();
        viaDialog.click("buttonCGATS_Open");

        QCOMPARE(portal.questions.size(), std::size_t{1});
        QVERIFY(viaPortal->script.fileDialogs.isEmpty());
        QVERIFY(viaPortal->script.boxes.empty());
        QCOMPARE(shownNames(*viaPortal), shownNames(viaDialog));
        QCOMPARE(viaPortal->buildEnabled(), viaDialog.buildEnabled());
    }

    void severalMeasurementFilesAreChosenTogetherForTheImport() {
        TempDir dir;
        const std::string first = dir.file("a.txt");
        const std::string second = dir.file("caf\xe9.txt");
        for (const std::string& print : {first, second}) {
            quendal::test::writeBytes(print, quendal::test::rampStripFile({}));
        }
        FakeDesktopPortal portal;
        const auto viaPortal = portalWindow();
        portal.chooseSeveral({QByteArray::fromStdString(first), QByteArray::fromStdString(second)});
        viaPortal->window()
            .findChild<QAction*>(QString::fromLatin1(quendal::qt::kImportMeasurementsName))
            ->trigger();
        // Imported together, as when both are chosen in the window's own dialog.
        quendal::test::FakePlatform platform;
        quendal::TfCalibrationCurves chosen(platform);
        platform.willImportPrints({first, second});
        chosen.importMeasurementsClick();
        const quendal::WindowState& imported = viaPortal->window().state();
        QCOMPARE(imported.labelDensityFileName, std::string("a.txt, caf\xe9.txt"));
        QCOMPARE(imported.labelDensityFileName, chosen.state().labelDensityFileName);
        QVERIFY(imported.MemoDensity == chosen.state().MemoDensity);
        QVERIFY(viaPortal->script.boxes.empty());

        portal.choose(QByteArray::fromStdString(kExample));
        viaPortal->click("buttonCGATS_Open");
        QCOMPARE(portal.questions.size(), std::size_t{2});
        QVERIFY(portal.questions[0].multiple);
        QVERIFY(!portal.questions[1].multiple);  // a density file is opened alone
        QVERIFY(viaPortal->script.fileDialogs.isEmpty());
    }

    void withoutAPortalTheWindowsOwnDialogOpens() {
        const auto driver = portalWindow();
        driver->open(QString::fromStdString(kExample));

        QCOMPARE(driver->script.fileDialogs, QStringList{"dlgOpenDensity_File"});
        QCOMPARE(driver->labelText("LabelNumberOFPatches"), QStringLiteral("Measured Patches: 68"));
    }
};

QTEST_MAIN(PortalFileChooserTest)
#include "portal_file_chooser_test.moc"
