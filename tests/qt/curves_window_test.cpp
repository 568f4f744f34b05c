// The Curves window follows the builds of the main window, and is reached from the text areas'
// context menus and a shortcut without adding anything to the main window's client area.

#include "qt/curves_window.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include "qt/show_curves_action.h"
#include "window_driver.h"

using quendal::qt::test::WindowDriver;

namespace {

const QString kExample = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt");
const QString kBadRowExample = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17-bad-row.den.txt");
const QString kRamps33 = QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-33.den.txt");

QWidget* curvesWindow(WindowDriver& driver) {
    return driver.window().findChild<QWidget*>(quendal::qt::kCurvesWindowName);
}

QChart* curvesChart(WindowDriver& driver) {
    auto* view = driver.window().findChild<QChartView*>(quendal::qt::kCurvesChartName);
    return view != nullptr ? view->chart() : nullptr;
}

QString reportText(WindowDriver& driver) {
    return driver.window().findChild<QPlainTextEdit*>(quendal::qt::kRampReportName)->toPlainText();
}

// Each series as "name:points".
QStringList seriesShown(WindowDriver& driver) {
    QStringList shown;
    for (QAbstractSeries* series : curvesChart(driver)->series()) {
        const auto* line = qobject_cast<QLineSeries*>(series);
        shown.append(series->name() + ":" + QString::number(line != nullptr ? line->count() : -1));
    }
    return shown;
}

void buildWithoutSaving(WindowDriver& driver) {
    driver.script.cancel();
    driver.click("buttonBuildQuendalCalibration");
}

QAction* showCurvesAction(WindowDriver& driver) {
    return driver.window().findChild<QAction*>(quendal::qt::kShowCurvesName);
}

}  // namespace

class CurvesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void followsEveryBuildAndOpen() {
        WindowDriver driver;
        driver.open(kExample);
        driver.window().showCurves();
        QVERIFY(curvesWindow(driver)->isVisible());
        QVERIFY(curvesWindow(driver)->isWindow());
        QCOMPARE(seriesShown(driver), QStringList());

        buildWithoutSaving(driver);
        QCOMPARE(seriesShown(driver),
                 QStringList({"cyan:17", "magenta:17", "yellow:17", "black:17"}));
        // The points are the file's: its first cyan step line is "0.003906 0.068 255".
        const auto* cyan = qobject_cast<QLineSeries*>(curvesChart(driver)->series().first());
        QCOMPARE(cyan->at(0).x(), 1.0 / 256.0);
        QCOMPARE(QString::number(cyan->at(0).y(), 'f', 3), QString("0.068"));
        QCOMPARE(cyan->at(16).x(), 1.0);
        QVERIFY(reportText(driver).startsWith("Ramps as measured, 17 steps each\n"));

        driver.open(kBadRowExample);
        QCOMPARE(seriesShown(driver), QStringList());
        QCOMPARE(reportText(driver), QString());
        driver.click("buttonBuildQuendalCalibration");  // fails before the save dialog
        QCOMPARE(
            driver.script.boxFirstLines(),
            QStringList({"Density (input) file error.", "Density (input) calculation error."}));
        QCOMPARE(seriesShown(driver), QStringList());

        driver.open(kExample);
        buildWithoutSaving(driver);
        QCOMPARE(seriesShown(driver).size(), 4);
        driver.script.cancel();
        driver.click("buttonCGATS_Open");
        QCOMPARE(seriesShown(driver), QStringList());
    }

    void aChartWithAxesTitlesAndALegend() {
        WindowDriver driver;
        driver.window().showCurves();
        QChart* chart = curvesChart(driver);
        QCOMPARE(chart->axes(Qt::Horizontal).size(), 1);
        QCOMPARE(chart->axes(Qt::Horizontal).first()->titleText(), QString("Coverage fraction"));
        QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QString("Density"));
        QVERIFY(chart->legend()->isVisible());
        QCOMPARE(curvesWindow(driver)->windowTitle(), QString("Curves"));
    }

    void measuredRampsShowBesideTheCorrectedOnes() {
        WindowDriver driver;
        driver.find<QCheckBox>("cbAutoCorrect")->setChecked(true);
        driver.open(kRamps33);
        buildWithoutSaving(driver);
        driver.window().showCurves();
        const quendal::BuiltCurves& built = *driver.window().state().builtCurves;
        QStringList expected;
        for (const quendal::Ink inkName : quendal::kCurvesFileInks) {
            const std::string_view word = quendal::inkWord(inkName);
            const QString ink = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
            expected.append(ink + ":33");
            if (built.measured[inkName] != built.asBuilt[inkName]) {
                expected.append(ink + " (measured):33");
            }
        }
        QVERIFY(expected.size() > 4);  // the example has a ramp to correct
        QCOMPARE(seriesShown(driver), expected);
        QVERIFY(reportText(driver).startsWith("Ramps as written after auto-correction"));
    }

    void aMinimisedWindowComesBack() {
        WindowDriver driver;
        driver.window().showCurves();
        QWidget* curves = curvesWindow(driver);
        QVERIFY(QTest::qWaitForWindowExposed(curves));
        curves->showMinimized();
        QTRY_VERIFY(curves->isMinimized());
        showCurvesAction(driver)->trigger();
        QTRY_VERIFY(!curves->isMinimized());
        QVERIFY(curves->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), curves);
    }

    void theReportShowsAFallingStepWithoutScrolling() {
        WindowDriver driver;
        driver.open(QUENDAL_FIXTURES_DIR "/measured-black-falls.den.txt");
        buildWithoutSaving(driver);
        driver.window().showCurves();
        QWidget* curves = curvesWindow(driver);
        QVERIFY(QTest::qWaitForWindowExposed(curves));
        auto* report = curves->findChild<QPlainTextEdit*>(quendal::qt::kRampReportName);
        QVERIFY(reportText(driver).contains("black    17"));
        QCOMPARE(report->verticalScrollBar()->maximum(), 0);
        // Chart and report share the window through a splitter the user can move.
        auto* splitter = curves->findChild<QSplitter*>(quendal::qt::kCurvesSplitterName);
        QVERIFY(splitter != nullptr);
        QCOMPARE(splitter->orientation(), Qt::Vertical);
        QCOMPARE(splitter->widget(0), curves->findChild<QWidget*>(quendal::qt::kCurvesChartName));
        QCOMPARE(splitter->widget(1), report);
    }

    void theShortcutWorksFromEitherTextArea() {
        for (const char* memo : {"MemoDensity", "MemoCalibration"}) {
            WindowDriver driver;
            auto* area = driver.find<QPlainTextEdit>(memo);
            area->setFocus();
            QCOMPARE(showCurvesAction(driver)->shortcut(), QKeySequence("Ctrl+K"));
            QTest::keyClick(area, Qt::Key_K, Qt::ControlModifier);
            QVERIFY2(curvesWindow(driver) != nullptr && curvesWindow(driver)->isVisible(), memo);
        }
    }

    void bothContextMenusOfferItAfterSelectAll() {
        for (const char* memo : {"MemoDensity", "MemoCalibration"}) {
            WindowDriver driver;
            auto* area = driver.find<QPlainTextEdit>(memo);
            const QPoint at(10, 10);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                    area->viewport()->mapToGlobal(at));
            QApplication::sendEvent(area->viewport(), &event);
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY2(shown != nullptr, memo);

            QStringList texts;
            for (const QAction* action : shown->actions()) {
                texts.append(action->text().section('\t', 0, 0).remove('&'));
            }
            QVERIFY2(texts.contains("Copy"), memo);
            QCOMPARE(texts.last(), QString("Show Curves"));
            const qsizetype selectAll = texts.indexOf("Select All");
            QVERIFY2(selectAll >= 0 && selectAll < texts.size() - 1, memo);
            QCOMPARE(shown->actions().last(), showCurvesAction(driver));

            shown->actions().last()->trigger();
            shown->close();
            QVERIFY2(curvesWindow(driver)->isVisible(), memo);
        }
    }

    void theClientAreaKeepsItsFourteenComponents() {
        WindowDriver driver;
        // The file dialogs are made on their first use.
        driver.open(kExample);
        driver.script.cancel();
        driver.click("buttonBuildQuendalCalibration");
        driver.window().showCurves();
        const QStringList components = {"buttonCGATS_Open",
                                        "buttonBuildQuendalCalibration",
                                        "btnHelp",
                                        "cbAutoCorrect",
                                        "labelDensityFileName",
                                        "labelCalibrationFilename",
                                        "LabelNumberOFPatches",
                                        "labelErrors",
                                        "labelRealFileName",
                                        "MemoDensity",
                                        "MemoCalibration",
                                        "dlgOpenDensity_File",
                                        "dlgSaveCalibrationCurves",
                                        "btnMakeTargetChart"};
        QStringList inside;
        for (const QWidget* child :
             driver.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() || components.contains(child->objectName())) {
                inside.append(child->objectName());
            }
        }
        QCOMPARE(inside.size(), components.size());
        for (const QString& name : components) {
            QVERIFY2(inside.contains(name), qPrintable(name));
        }
        QVERIFY(curvesWindow(driver)->parentWidget() == &driver.window());
    }
};

QTEST_MAIN(CurvesWindowTest)
#include "curves_window_test.moc"
