// The curves page as PDF, SVG and PNG, from the Curves window, its printer and the converter:
// each a whole page that shows the four ramps in their ink colours.

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "output/earlier_run.h"
#include "qt/curves_chart.h"
#include "qt/curves_window.h"
#include "qt/page_files.h"
#include "qt/qt_text.h"
#include "support/fake_platform.h"
#include "text/number_text.h"
#include "window_driver.h"

using quendal::qt::test::WindowDriver;

namespace {

// Windows here are built from the 17-step file; the 33-step one serves as the earlier run to
// compare with.
const std::string kRamps17 = QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt";
const std::string kRamps33 = QUENDAL_EXAMPLES_DIR "/ramps-33.den.txt";

// The result is dereferenced unchecked, so `path` must name a density file that can be read.
quendal::EarlierRun runOf(const std::string& path) {
    return *quendal::readEarlierRun(path, {}, quendal::Blocking::Never);
}

// File name and date are fixed, so the page does not depend on the day the test runs.
quendal::CurvesPage samplePage() {
    const quendal::EarlierRun run = runOf(kRamps17);
    return quendal::curvesPage("ramps-17.den.txt", "2026-12-14", run.curves, nullptr, ".");
}

// Adds up the differences of the three channels, which leaves room for rounding and colour
// conversion in the renderers. Against black, (13, 13, 13) differs by 39 and is near, while (20,
// 20, 0) differs by 40 and is not.
bool near(QColor a, QColor b) {
    constexpr int kClose = 40;
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           kClose;
}

// Pixels close to `colour` within the part of the page given in fractions of its size.
int pixelsOf(const QImage& image, QColor colour, QRectF part = {0, 0, 1, 1}) {
    // Fractions keep the areas independent of each format's resolution. On a 500 x 700 image, the
    // part (0.2, 0.16, 0.65, 0.22) starts at x 100, y 112 and is 325 wide and 154 high.
    const QRect area(qRound(part.left() * image.width()), qRound(part.top() * image.height()),
                     qRound(part.width() * image.width()), qRound(part.height() * image.height()));
    int count = 0;
    // QRect's right() and bottom() are the last pixels inside, left + width - 1 and top + height -
    // 1, so the loops include them. For the whole page they end on the image's last column and
    // row.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += near(image.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// Counts by brightness and not by distance from black, because small text is mostly smoothed to
// grey: (100, 100, 100) counts here, but its distance of 300 would fail near().
int darkPixels(const QImage& image, QRectF part) {
    const QRect area(qRound(part.left() * image.width()), qRound(part.top() * image.height()),
                     qRound(part.width() * image.width()), qRound(part.height() * image.height()));
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return count;
}

// A page, not a blank: white ground, A4's proportions, each ink's ramp drawn in its colour. The
// plot area holds no text, so the black there is the black ramp.
void checkPage(const QImage& image) {
    // A failed check returns from this function only. The calling test is marked as failed but
    // goes on with its next statement.
    QVERIFY(!image.isNull());
    // A4 gives 297 / 210 = 1.414. A 496 x 702 image gives 1.415 and passes; Letter, 11 / 8.5 =
    // 1.294, does not.
    QVERIFY2(std::abs(image.height() / double(image.width()) - 297.0 / 210.0) < 0.01,
             qPrintable(QString("%1 x %2").arg(image.width()).arg(image.height())));
    QVERIFY(pixelsOf(image, Qt::white) > image.width() * image.height() / 2);
    // Scales with the image, 49 pixels at a width of 496, so a few stray pixels of a colour do not
    // pass for a ramp.
    const int enough = image.width() / 10;
    for (const char* ink : {"cyan", "magenta", "yellow"}) {
        const int found = pixelsOf(image, quendal::qt::inkColour(ink));
        QVERIFY2(found > enough, qPrintable(QString("%1: %2 pixels").arg(ink).arg(found)));
    }
    const int black = pixelsOf(image, Qt::black, QRectF(0.2, 0.16, 0.65, 0.22));
    QVERIFY2(black > enough, qPrintable(QString("black: %1 pixels").arg(black)));
    QVERIFY(darkPixels(image, QRectF(0.04, 0.5, 0.4, 0.06)) > enough);  // the report's text
}

QImage rasterizedPdf(const QString& pdf) {
    QProcess pdftoppm;
    // With -singlefile pdftoppm adds no page number to the stem, so page.pdf becomes
    // page.pdf-page.png, the name read back below. At 60 dots per inch an A4 page is about 496 x
    // 702 pixels.
    const QString stem = pdf + QStringLiteral("-page");
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                    QStringLiteral("-singlefile"), pdf, stem});
    // waitForFinished is also false when the program could not be started. The null image returned
    // then fails checkPage at its first check.
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        qWarning("pdftoppm failed: %s", pdftoppm.readAllStandardError().constData());
        return {};
    }
    return QImage(stem + QStringLiteral(".png"));
}

QImage renderedSvg(const QString& svg) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the renderer paints only what the SVG draws.
    // Without the fill, the count of white pixels would depend on leftover memory.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Builds `density` without saving and shows the Curves window of that build.
quendal::qt::CurvesWindow* curvesOfABuild(WindowDriver& driver, const std::string& density) {
    driver.open(quendal::qt::fromFileName(density));
    // Queued before the click because the build asks where to save while the click is still being
    // handled. Cancelling that dialog leaves the curves in memory, and they are what showCurves()
    // shows.
    driver.script.cancel();
    driver.click("buttonBuildQuendalCalibration");
    driver.window().showCurves();
    return driver.window().findChild<quendal::qt::CurvesWindow*>();
}

}  // namespace

class PageExportTest : public QObject {
    Q_OBJECT

  private slots:
    // Set before any window exists, so paper size does not follow the machine's locale: for the
    // United States pageSizeFor picks Letter, which checkPage's A4 ratio refuses.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void thePaperFollowsTheLocalesMeasurement() {
        QCOMPARE(quendal::qt::pageSizeFor(QLocale(QLocale::English, QLocale::UnitedStates)).id(),
                 QPageSize::Letter);
        // Same language as the case before but another country, so the paper must follow the
        // country.
        QCOMPARE(quendal::qt::pageSizeFor(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(),
                 QPageSize::A4);
        QCOMPARE(quendal::qt::pageSizeFor(QLocale(QLocale::German, QLocale::Germany)).id(),
                 QPageSize::A4);
    }

    void everyFormatIsAPageOfFourColouredRamps() {
        QTemporaryDir dir;
        const quendal::CurvesPage page = samplePage();
        const QPageSize a4(QPageSize::A4);
        const QString pdf = dir.filePath("page.pdf");
        const QString svg = dir.filePath("page.svg");
        const QString png = dir.filePath("page.png");
        // One page goes through all three writers, and each result is read back by its own route:
        // pdftoppm, QSvgRenderer and QImage. A page missing its colours in one format fails only
        // that check.
        quendal::qt::writePageFile(pdf, quendal::PageFormat::Pdf, page, a4);
        quendal::qt::writePageFile(svg, quendal::PageFormat::Svg, page, a4);
        quendal::qt::writePageFile(png, quendal::PageFormat::Png, page, a4);
        checkPage(rasterizedPdf(pdf));
        checkPage(renderedSvg(svg));
        checkPage(QImage(png));
    }

    void aPageThatCannotBeWrittenSaysWhyAndLeavesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath("no/such/folder/page.png");
        try {
            quendal::qt::writePageFile(path, quendal::PageFormat::Png, samplePage(),
                                       QPageSize(QPageSize::A4));
            // Reached only when nothing was thrown. An exception that is not a std::runtime_error
            // is not caught here and so does not pass for the expected failure.
            QFAIL("no failure");
        } catch (const std::runtime_error& error) {
            QVERIFY(std::string(error.what()) != "");
        }
        QVERIFY(!QFile::exists(path));
    }

    void theCurvesWindowComparesExportsAndClears() {
        QTemporaryDir dir;
        WindowDriver driver;
        quendal::qt::CurvesWindow* curves = curvesOfABuild(driver, kRamps17);
        QVERIFY(curves != nullptr);
        auto* clear = curves->findChild<QPushButton*>(quendal::qt::kClearComparisonName);
        QVERIFY(!clear->isEnabled());

        // The answer has to be queued first, since the click returns only after the dialog has
        // been answered. A dialog that finds the script empty is cancelled, and no comparison
        // would be set.
        driver.script.choose(quendal::qt::fromFileName(kRamps33));
        QTest::mouseClick(curves->findChild<QPushButton*>(quendal::qt::kCompareWithName),
                          Qt::LeftButton);
        QVERIFY(curves->handlers().state().earlier.has_value());
        QVERIFY(clear->isEnabled());
        const QString report =
            curves->findChild<QPlainTextEdit*>(quendal::qt::kRampReportName)->toPlainText();
        QVERIFY(report.contains(
            "Compared with ramps-33.den.txt (a density file): current minus earlier density"));
        // The heading is checked besides the report because the exported page is drawn from
        // page(), not from the report widget.
        QVERIFY(curves->handlers().page().heading.back().starts_with(
            "Compared with: ramps-33.den.txt"));

        const QString exported = dir.filePath("export");  // the chosen type's extension is added
        driver.script.choose(exported);
        QTest::mouseClick(curves->findChild<QPushButton*>(quendal::qt::kExportName),
                          Qt::LeftButton);
        QVERIFY(driver.script.boxes.empty());
        checkPage(rasterizedPdf(exported + ".pdf"));

        driver.script.choose(dir.filePath("no/such/folder/page.png"));
        QTest::mouseClick(curves->findChild<QPushButton*>(quendal::qt::kExportName),
                          Qt::LeftButton);
        // The list holds this one entry because the export before it showed no box, so front()
        // below is the box of this failure.
        QCOMPARE(driver.script.boxFirstLines(),
                 QStringList({"The curves page could not be written."}));
        QCOMPARE(driver.script.boxes.front().windowTitleBehind, QString("Curves"));

        // Clearing must undo both halves of the comparison: the earlier run in the state and its
        // text in the report.
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(!curves->handlers().state().earlier.has_value());
        QVERIFY(!curves->findChild<QPlainTextEdit*>(quendal::qt::kRampReportName)
                     ->toPlainText()
                     .contains("Compared with"));
    }

    void theExportDialogOffersANameAndRefusesTypesItCannotWrite() {
        QTemporaryDir dir;
        const QString density = dir.filePath("press run.den.txt");
        // The copy gives the density file a folder of its own, where a stray output file would
        // show up in the listing below, and a name with a space, from which the offered name is
        // derived.
        QVERIFY(QFile::copy(quendal::qt::fromFileName(kRamps17), density));
        WindowDriver driver;
        quendal::qt::CurvesWindow* curves =
            curvesOfABuild(driver, quendal::qt::toFileName(density));
        QStringList offered;
        // Runs before the scripted answer, so selectedFiles() still holds what the window offered
        // and not the name chosen next. Installed after the build, it records only the export
        // dialogs, a title and then a path for each.
        driver.script.onEveryModal([&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                offered.append(files->windowTitle());
                offered.append(files->selectedFiles());
            }
        });
        auto* exportButton = curves->findChild<QPushButton*>(quendal::qt::kExportName);
        driver.script.choose(dir.filePath("page.jpg"));
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(offered,
                 QStringList({"Export the Curves Page", dir.filePath("press run_curves.pdf")}));
        QCOMPARE(driver.script.boxFirstLines(),
                 QStringList({"The curves page can be written as PNG, PDF or SVG only."}));
        QVERIFY(driver.script.boxes.front().detailedText.startsWith("page.jpg: "));
        // The refused export must leave the folder as it was, with no page.jpg, not even an empty
        // one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"press run.den.txt"}));

        // The user's choice for this density file is offered again, the type it asked for kept.
        driver.script.cancel();
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(offered.last(), dir.filePath("page.jpg"));
    }

    void anEarlierFileThatFailsIsShownInABoxOverTheCurvesWindow() {
        WindowDriver driver;
        quendal::qt::CurvesWindow* curves = curvesOfABuild(driver, kRamps17);
        driver.script.choose(QStringLiteral("/no/such/earlier.den.txt"));
        QTest::mouseClick(curves->findChild<QPushButton*>(quendal::qt::kCompareWithName),
                          Qt::LeftButton);
        QCOMPARE(driver.script.boxFirstLines(), QStringList({"Density (input) file error."}));
        QCOMPARE(driver.script.boxes.front().windowTitleBehind, QString("Curves"));
        // A comparison that fails to load must not leave a half-set earlier run behind.
        QVERIFY(!curves->handlers().state().earlier.has_value());
    }

    void printingGoesThroughThePrintDialog() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("printed.pdf");
        QWidget owner;
        quendal::qt::ModalSeams seams;
        int printDialogs = 0;
        // Captures `pdf` and `printDialogs` by reference. Both are declared before the Curves
        // window, so they outlive it.
        seams.runModal = [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (print == nullptr) {
                return int(QDialog::Rejected);
            }
            ++printDialogs;
            // Turns the dialog's printer into a PDF file, so no real printer is needed. This has
            // to happen before the dialog is accepted, as the window paints on that printer
            // afterwards.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        };
        quendal::qt::CurvesWindow curves(owner, quendal::LocaleSettings{}, seams);
        curves.click(quendal::CurvesControl::buttonPrint);  // nothing shown: nothing to print
        QCOMPARE(printDialogs, 0);

        // A state filled by hand takes the place of a build, so the print button is tested without
        // the main window.
        quendal::WindowState state;
        state.builtCurves = runOf(kRamps17).curves;
        state.builtCurvesGeneration = 1;
        curves.showCurves(state);
        curves.click(quendal::CurvesControl::buttonPrint);
        QCOMPARE(printDialogs, 1);
        checkPage(rasterizedPdf(pdf));
    }

    // The page is drawn offscreen whatever the environment names, and with Qt's own plugins
    // only: one on QT_PLUGIN_PATH that claims PNG would record that it was asked.
    void theConverterPlotsOffscreenWithQtsOwnPlugins_data() {
        QTest::addColumn<QString>("platform");
        // An empty name means that QT_QPA_PLATFORM stays unset, which differs from setting it to
        // an empty value.
        QTest::newRow("none") << QString();
        QTest::newRow("xcb without a display") << "xcb";
        QTest::newRow("wayland without a compositor") << "wayland";
        QTest::newRow("a made-up name") << "no-such-platform";
    }

    void theConverterPlotsOffscreenWithQtsOwnPlugins() {
        QFETCH(QString, platform);
        QTemporaryDir dir;
        QProcess convert;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is kept, since the program may need its paths. These three
        // go, so that a display on the test machine cannot decide the outcome.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        if (!platform.isEmpty()) {
            environment.insert("QT_QPA_PLATFORM", platform);
        }
        environment.insert("QT_PLUGIN_PATH", QUENDAL_FOREIGN_PLUGINS_DIR);
        // Qt looks for platform plugins through this variable as well as through QT_PLUGIN_PATH,
        // so both point to the foreign folder.
        environment.insert("QT_QPA_PLATFORM_PLUGIN_PATH", QUENDAL_FOREIGN_PLUGINS_DIR);
        const QString marker = dir.filePath("plugin-loaded");
        environment.insert("QUENDAL_LOADED_PLUGIN_MARKER", marker);
        // Overrides the other locale variables, so the converter's messages and paper do not vary
        // with the machine.
        environment.insert("LC_ALL", "C");
        convert.setProcessEnvironment(environment);
        // The relative name page.png given below lands in the temporary folder because of this.
        convert.setWorkingDirectory(dir.path());
        convert.start(QStringLiteral(QUENDAL_BIN_DIR "/quendal-convert"),
                      {"--plot", "page.png", quendal::qt::fromFileName(kRamps17)});
        QVERIFY(convert.waitForFinished(60000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(convert.exitStatus(), QProcess::NormalExit);
        QCOMPARE(convert.exitCode(), 0);
        // Even a warning fails the test, so a Qt complaint about the platform name is caught
        // although the page was written.
        QCOMPARE(convert.readAllStandardError(), QByteArray());
        checkPage(QImage(dir.filePath("page.png")));
        QVERIFY2(!QFile::exists(marker), "a plugin was loaded from QT_PLUGIN_PATH");
    }
};

// Supplies the QApplication that widgets need. The .moc include after it is required because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(PageExportTest)
#include "page_export_test.moc"
