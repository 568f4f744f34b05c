// The import reached from the window: its actions, dialogs and menus, the imported text shown as
// an opened density file, its saving, and the measured levels marked in the Curves window.

#include "qt/import_actions.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScatterSeries>
#include <QTest>

#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "import/import_measurements.h"
#include "import/print_average.h"
#include "qt/curves_window.h"
#include "support/chart_measurements.h"
#include "support/measurement_files.h"
#include "support/temp_dir.h"
#include "window_driver.h"

using quendal::qt::test::linesOf;
using quendal::qt::test::WindowDriver;
using quendal::test::TempDir;

namespace {

// Nine levels, which is the number of points the curves test expects in a marked series. The tests
// also import these bytes directly to get their expected text, so the file on disk and this text
// have to stay the same.
std::string smallChart() {
    quendal::test::SpectralChartShape shape;
    shape.levels = {0, 5, 10, 20, 40, 60, 80, 90, 100};
    return quendal::test::spectralChart(shape);
}

// The name matters: tests expect "chart.txt" in the label and names derived from it in the save
// dialogs. The file goes with `dir`, which has to outlive its use.
QString writeChart(const TempDir& dir) {
    const std::string path = dir.file("chart.txt");
    quendal::test::writeBytes(path, smallChart());
    return QString::fromStdString(path);
}

// Looks the action up by object name among the window's children, so the names are the constants
// the window's code declares. The result is null when none matches.
QAction* action(WindowDriver& driver, const char* name) {
    return driver.window().findChild<QAction*>(QString::fromLatin1(name));
}

// Returns the entries of the menu a right click on the area opens, or an empty list when no menu
// came up. It relies on the menu being popped up without blocking, since sendEvent() has to return
// before the entries can be read.
QStringList contextMenuTexts(WindowDriver& driver, const char* memo) {
    auto* area = driver.find<QAbstractScrollArea>(memo);
    const QPoint at(10, 10);
    // Sent to the viewport, which is what lies under the pointer in a scroll area. The event
    // carries the same point twice, in the viewport's coordinates and in the screen's.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, area->viewport()->mapToGlobal(at));
    QApplication::sendEvent(area->viewport(), &event);
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    if (shown != nullptr) {
        for (const QAction* entry : shown->actions()) {
            texts.append(entry->text());
        }
        // Closed so that the next call finds its own menu as the active popup and not this one.
        shown->close();
    }
    return texts;
}

}  // namespace

class ImportActionsTest : public QObject {
    Q_OBJECT

  private slots:
    void bothMenusOfferTheImportAndTheDensityAreaItsSaving() {
        WindowDriver driver;
        const QStringList density = contextMenuTexts(driver, "MemoDensity");
        QVERIFY(density.contains("Import Measurements..."));
        QVERIFY(density.contains("Save Density File..."));
        // The entries added for the import and the saving stay above "Show Curves", which remains
        // the last one.
        QCOMPARE(density.last(), QString("Show Curves"));
        const QStringList calibration = contextMenuTexts(driver, "MemoCalibration");
        QVERIFY(calibration.contains("Import Measurements..."));
        QVERIFY(!calibration.contains("Save Density File..."));
        QCOMPARE(action(driver, quendal::qt::kImportMeasurementsName)->shortcut(),
                 QKeySequence("Ctrl+I"));
    }

    void importShowsTheDensityTextAndTheSummary() {
        TempDir dir;
        WindowDriver driver;
        driver.script.choose(writeChart(dir));
        auto* area = driver.find<QAbstractScrollArea>("MemoDensity");
        area->setFocus();
        QTest::keyClick(area, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(driver.script.fileDialogs, QStringList{"dlgImportMeasurements"});
        QVERIFY(driver.script.boxes.empty());
        QStringList expected;
        // The expected text comes from importing the same bytes without a window. The result is
        // kept in a variable because the loop's string views point into it, and each view is
        // converted with its length as it need not end in a NUL.
        const auto imported = quendal::importMeasurements(smallChart(), {});
        for (const std::string_view line : imported->densityText) {
            expected.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
        }
        QCOMPARE(linesOf(driver.memoText("MemoDensity")), expected);
        QCOMPARE(driver.labelText("labelDensityFileName"), QString("chart.txt"));
        QCOMPARE(driver.labelText("LabelNumberOFPatches"), QString("Measured Patches: 68"));
        QVERIFY(driver.buildEnabled());
        QCOMPARE(linesOf(driver.memoText("MemoCalibration")).first(),
                 QString("Imported measurements: chart.txt"));
        // The dialog can still be found after it was answered, so its filters are read here and
        // not while it was open.
        const auto* dialog =
            driver.window().findChild<QFileDialog*>(quendal::qt::kImportDialogName);
        QCOMPARE(dialog->nameFilters(),
                 QStringList({"Measurement files (*.txt *.cgats *.it8 *.ti3)", "All files (*)"}));
    }

    void aFileOfSampleIdsAsksForTheChartsTemplate() {
        TempDir dir;
        const quendal::chart::ChartLayout layout =
            quendal::chart::layOutChart(quendal::chart::testRequest("strip-8mm", "A4", 17)).value();
        // This file identifies its patches by location alone. The template written below comes
        // from the same layout, so the two match.
        const std::string measured =
            quendal::test::chartMeasurement(layout, quendal::test::ChartColumns::Location);
        quendal::test::writeBytes(dir.file("locations.txt"), measured);
        quendal::test::writeBytes(dir.file("chart.cgats"), quendal::chart::templateText(layout));
        WindowDriver driver;
        QString title;
        QStringList filters;
        // The title and filters are noted as the dialog passes. The callback runs for the import
        // dialog too, hence the check of the object name: without it the values could be those of
        // the wrong dialog.
        driver.script.onEveryModal([&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog);
                files != nullptr && files->objectName() == quendal::qt::kChartTemplateDialogName) {
                title = files->windowTitle();
                filters = files->nameFilters();
            }
        });
        // Answers are used up in the order scripted: the measurements go to the first dialog and
        // the template to the second, which the import opens on finding sample ids without levels.
        driver.script.choose(QString::fromStdString(dir.file("locations.txt")));
        driver.script.choose(QString::fromStdString(dir.file("chart.cgats")));
        action(driver, quendal::qt::kImportMeasurementsName)->trigger();
        QCOMPARE(driver.script.fileDialogs,
                 QStringList({"dlgImportMeasurements", "dlgOpenChartTemplate"}));
        QVERIFY(driver.script.boxes.empty());
        QCOMPARE(title, QString("Open the Template of the Chart Measured"));
        QCOMPARE(filters, QStringList({"Chart templates (*.cgats)", "All files (*)"}));
        QCOMPARE(driver.labelText("LabelNumberOFPatches"), QString("Measured Patches: 68"));
        QVERIFY(
            linesOf(driver.memoText("MemoCalibration")).contains("Chart template: chart.cgats"));
    }

    void severalFilesChosenAreAveragedPrints() {
        TempDir dir;
        const QStringList names = {"a.txt", "b.txt", "c.txt"};
        std::vector<quendal::PrintFile> prints;
        // Each print is written to disk from the entry just added to `prints`, so the window and
        // the direct importAveraged() call below work on the same names and bytes in the same
        // order.
        for (int i = 0; i < names.size(); ++i) {
            quendal::test::SpectralChartShape shape;
            shape.levels = {0, 5, 10, 20, 40, 60, 80, 90, 100};
            // True for b.txt alone. A difference in notation between the files must not keep them
            // from being averaged together.
            shape.percent = i == 1;  // the same readings, written another way
            prints.push_back({names[i].toStdString(), quendal::test::spectralChart(shape)});
            quendal::test::writeBytes(dir.file(prints.back().name), prints.back().bytes);
        }
        WindowDriver driver;
        driver.script.chooseSeveral(QString::fromStdString(dir.path().string()), names);
        action(driver, quendal::qt::kImportMeasurementsName)->trigger();
        QVERIFY(driver.script.boxes.empty());
        QCOMPARE(driver.labelText("labelDensityFileName"), QString("a.txt, b.txt, c.txt"));
        QStringList expected;
        const auto averaged = quendal::importAveraged(prints, {});
        for (const std::string_view line : averaged->densityText) {
            expected.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
        }
        QCOMPARE(linesOf(driver.memoText("MemoDensity")), expected);
        QVERIFY(linesOf(driver.memoText("MemoCalibration"))
                    .contains("Prints averaged (median per patch): 3: a.txt, b.txt, c.txt"));
        QVERIFY(driver.buildEnabled());
    }

    void savedDensityFileHoldsTheImportedText() {
        TempDir dir;
        WindowDriver driver;
        driver.script.choose(writeChart(dir));
        action(driver, quendal::qt::kImportMeasurementsName)->trigger();
        // Chosen without an extension, while the bytes are read back from "chart.den.txt": saving
        // adds the ending.
        const QString saved = QString::fromStdString(dir.file("chart"));
        driver.script.choose(saved);
        action(driver, quendal::qt::kSaveDensityFileName)->trigger();
        QVERIFY(driver.script.boxes.empty());
        const std::string bytes = quendal::test::readBytes(dir.file("chart.den.txt"));
        // The checks are on raw bytes, because reading as text could hide what matters here: lines
        // end in CR LF, and the header row has a tab after its last column too.
        QVERIFY(bytes.find("CGATS.17\r\n") != std::string::npos);
        QVERIFY(bytes.find("SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t\r\n") !=
                std::string::npos);
    }

    // "Save Density File..." starts in the measurement file's folder, not the current one,
    // offering the file's name as a density file's; so does the build's save dialog, with its
    // own name. Once chosen, a dialog offers what was chosen for the same file.
    void saveDialogsStartBesideTheMeasurementFile() {
        TempDir dir;
        WindowDriver driver;
        QStringList offered;
        // Records what each dialog offers on opening, before the scripted answer changes it.
        // value(0) gives an empty string when nothing is selected, so every file dialog still adds
        // one entry and the indexes below keep their meaning.
        driver.script.onEveryModal([&offered](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                offered.append(files->selectedFiles().value(0));
            }
        });
        driver.script.choose(writeChart(dir));
        action(driver, quendal::qt::kImportMeasurementsName)->trigger();
        // Guards the test itself: if the temporary folder were the current one, a dialog that
        // merely started in the current folder would pass as well.
        QVERIFY(QDir::currentPath() != QString::fromStdString(dir.path().string()));
        const QString elsewhere = QString::fromStdString(dir.file("elsewhere.den.txt"));
        driver.script.choose(elsewhere);
        action(driver, quendal::qt::kSaveDensityFileName)->trigger();
        // Cancelling is enough from here on, as just the offered names are compared and no file is
        // needed.
        driver.script.cancel();
        action(driver, quendal::qt::kSaveDensityFileName)->trigger();
        driver.script.cancel();
        driver.click("buttonBuildQuendalCalibration");
        QVERIFY(driver.script.boxes.empty());
        // Entry 0 is the import dialog. Entry 1 is the first save, which offers "chart.den.txt"
        // made from "chart.txt" and is answered with `elsewhere`. Entry 2 is the second save, now
        // offering `elsewhere`. Entry 3 is the build's dialog, which keeps its own name in the
        // measurement file's folder.
        QCOMPARE(offered.size(), 4);
        QCOMPARE(offered[1], QString::fromStdString(dir.file("chart.den.txt")));
        QCOMPARE(offered[2], elsewhere);
        QCOMPARE(offered[3], QString::fromStdString(dir.file("densitometry_calibrationCurves")));
    }

    void curvesWindowMarksTheMeasuredLevels() {
        TempDir dir;
        WindowDriver driver;
        driver.script.choose(writeChart(dir));
        action(driver, quendal::qt::kImportMeasurementsName)->trigger();
        driver.buildAndSave(QString::fromStdString(dir.file("curves")));
        driver.window().showCurves();
        auto* view = driver.window().findChild<QChartView*>(quendal::qt::kCurvesChartName);
        QVERIFY(view != nullptr);
        int marked = 0;
        for (QAbstractSeries* series : view->chart()->series()) {
            auto* points = qobject_cast<QScatterSeries*>(series);
            // The empty series has to be told apart first: it holds no points and exists for the
            // legend, so counting it would give five marked series and fail the check for nine
            // points.
            if (points != nullptr && points->count() == 0) {
                QCOMPARE(points->name(), QString("measured levels"));  // the legend's entry
            } else if (points != nullptr) {
                QVERIFY(points->name().endsWith(" (measured levels)"));
                QCOMPARE(points->count(), 9);
                ++marked;
            }
        }
        // Four series of nine points each, one point per level of the chart. The count also
        // catches a chart without any scatter series, for which the loop above would check
        // nothing.
        QCOMPARE(marked, 4);

        // The same chart view is used again without another showCurves(), so this also shows that
        // a new build updates the open window. The density file was opened and not imported, and
        // the marks of the earlier import have to be gone.
        driver.open(QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"));
        driver.buildAndSave(QString::fromStdString(dir.file("curves2")));
        for (QAbstractSeries* series : view->chart()->series()) {
            QVERIFY(qobject_cast<QScatterSeries*>(series) == nullptr);
        }
    }
};

// Runs the private slots in the order they are declared, under a QApplication.
QTEST_MAIN(ImportActionsTest)
#include "import_actions_test.moc"
