// The Curves window follows the builds of the main window, and is reached from the text areas'
// context menus and a shortcut without adding anything to the main window's client area.

#include "qt/curves_window.h"

#include <QAbstractAxis>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOption>
#include <QTest>

#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "output/earlier_run.h"
#include "qt/curves_window_size.h"
#include "qt/import_actions.h"
#include "qt/show_curves_action.h"
#include "support/chart_measurements.h"
#include "support/temp_dir.h"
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

// Each series as "name:points", but the legend's entries for kinds of line, which have none.
// The ramps drawn, with their points; where the inks stop is asked for apart (stopsShown).
QStringList seriesShown(WindowDriver& driver) {
    QStringList shown;
    for (QAbstractSeries* series : curvesChart(driver)->series()) {
        const auto* line = qobject_cast<QLineSeries*>(series);
        if (series->name().endsWith(" stops")) {
            continue;
        }
        if (line == nullptr || line->count() > 0) {
            shown.append(series->name() + ":" +
                         QString::number(line != nullptr ? line->count() : -1));
        }
    }
    return shown;
}

void buildWithoutSaving(WindowDriver& driver) {
    driver.script.cancel();
    driver.click("buttonBuildQuendalCalibration");
}

// The Curves window shown for the curves built from `densityFile`.
QWidget* curvesWindowFor(WindowDriver& driver, const QString& densityFile) {
    driver.open(densityFile);
    buildWithoutSaving(driver);
    driver.window().showCurves();
    return curvesWindow(driver);
}

QAction* showCurvesAction(WindowDriver& driver) {
    return driver.window().findChild<QAction*>(quendal::qt::kShowCurvesName);
}

quendal::EarlierRun runOf(const QString& path) {
    return *quendal::readEarlierRun(path.toStdString(), {}, quendal::Blocking::Never);
}

// A Curves window of its own showing the build of `path`, or nothing when it is empty.
struct ShownCurves {
    explicit ShownCurves(const QString& path = {}) {
        if (!path.isEmpty()) {
            show(path);
        }
    }
    void show(const QString& path) {
        quendal::WindowState state;
        if (!path.isEmpty()) {
            state.builtCurves = runOf(path).curves;
            state.labelDensityFileName = "shown.den.txt";
        }
        state.builtCurvesGeneration = ++generation;
        window.showCurves(state);
    }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }

    QWidget owner;
    quendal::qt::CurvesWindow window{owner, quendal::LocaleSettings{}};
    std::uint32_t generation = 0;
};

bool showsKeyboardFocus(const QWidget& widget) {
    QStyleOption option;
    option.initFrom(&widget);
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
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
        // Each ink stops rising at step 16 (94.140625 %): a dotted line from the axis up to it.
        const quendal::BuiltCurves& built = *driver.window().state().builtCurves;
        QStringList stops;
        for (QAbstractSeries* series : curvesChart(driver)->series()) {
            if (!series->name().endsWith(" stops")) {
                continue;
            }
            const auto* line = qobject_cast<QLineSeries*>(series);
            QVERIFY(line != nullptr && line->count() == 2);
            QCOMPARE(line->at(0), QPointF(0.94140625, 0.0));
            QCOMPARE(line->at(1).x(), 0.94140625);
            QCOMPARE(line->pen().style(), Qt::DotLine);
            for (const quendal::Ink ink : quendal::kCurvesFileInks) {
                if (series->name().startsWith(QString::fromUtf8(quendal::inkWord(ink).data()))) {
                    QCOMPARE(line->at(1).y(), built.asBuilt[ink][15]);
                }
            }
            stops.append(series->name());
        }
        QCOMPARE(stops,
                 QStringList({"cyan stops", "magenta stops", "yellow stops", "black stops"}));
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
        QWidget* curves =
            curvesWindowFor(driver, QUENDAL_FIXTURES_DIR "/measured-black-falls.den.txt");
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
            auto* area = driver.find<QAbstractScrollArea>(memo);
            area->setFocus();
            QCOMPARE(showCurvesAction(driver)->shortcut(), QKeySequence("Ctrl+K"));
            QTest::keyClick(area, Qt::Key_K, Qt::ControlModifier);
            QVERIFY2(curvesWindow(driver) != nullptr && curvesWindow(driver)->isVisible(), memo);
        }
    }

    void bothContextMenusOfferItAfterSelectAll() {
        for (const char* memo : {"MemoDensity", "MemoCalibration"}) {
            WindowDriver driver;
            auto* area = driver.find<QAbstractScrollArea>(memo);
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

    void escapeAndCtrlWCloseIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    void escapeAndCtrlWCloseIt() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ShownCurves shown(kExample);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!shown.window.isVisible());
    }

    void theFirstButtonHasTheFocusAndEveryTabStopShowsIt() {
        ShownCurves shown(kExample);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QTRY_COMPARE(QApplication::focusWidget(), shown.button(quendal::qt::kCompareWithName));
        QStringList stops;
        for (int tab = 0; tab < 5; ++tab) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(showsKeyboardFocus(*focused), qPrintable(focused->objectName()));
            stops.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // The style draws no focus on a text view's frame: the report draws its own.
        auto* report = shown.window.findChild<QPlainTextEdit*>(quendal::qt::kRampReportName);
        const auto frameColour = [report] {
            return report->grab().toImage().pixelColor(0, report->height() / 2);
        };
        const QColor highlight = report->palette().color(QPalette::Highlight);
        QVERIFY(frameColour() != highlight);
        report->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(frameColour(), highlight);
        // Clear Comparison is disabled; the chart is no tab stop, the report is.
        QCOMPARE(stops, QStringList({quendal::qt::kCompareWithName, quendal::qt::kExportName,
                                     quendal::qt::kPrintName, quendal::qt::kRampReportName,
                                     quendal::qt::kCompareWithName}));
    }

    // Enter presses the focused button from the start, as in the main window and as Space does.
    void enterPressesTheFocusedButton() {
        WindowDriver driver;
        QWidget* curves = curvesWindowFor(driver, kExample);
        QVERIFY(QTest::qWaitForWindowActive(curves));
        QTRY_COMPARE(QApplication::focusWidget(),
                     curves->findChild<QWidget*>(quendal::qt::kCompareWithName));
        const int before = static_cast<int>(driver.script.fileDialogs.size());
        driver.script.cancel();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(driver.script.fileDialogs.mid(before),
                 QStringList({quendal::qt::kCompareDialogName}));
    }

    // Last month's strip reader file, named by patch only: "Compare With..." offers every kind
    // of earlier run, and asks for the chart's template over the Curves window.
    void comparesWithAMeasurementFileThroughItsChartsTemplate() {
        const quendal::test::TempDir dir;
        const quendal::chart::ChartLayout layout =
            quendal::chart::layOutChart(quendal::chart::testRequest("strip-8mm", "A4", 17)).value();
        quendal::test::writeBytes(
            dir.file("last-month.txt"),
            quendal::test::chartMeasurement(layout, quendal::test::ChartColumns::Location));
        quendal::test::writeBytes(dir.file("chart.cgats"), quendal::chart::templateText(layout));
        WindowDriver driver;
        QWidget* curves = curvesWindowFor(driver, kExample);
        QStringList filters;
        driver.script.onEveryModal([&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog);
                files != nullptr && files->objectName() == quendal::qt::kCompareDialogName) {
                filters = files->nameFilters();
            }
        });
        const auto before = driver.script.fileDialogs.size();
        driver.script.choose(QString::fromStdString(dir.file("last-month.txt")));
        driver.script.choose(QString::fromStdString(dir.file("chart.cgats")));
        QTest::mouseClick(curves->findChild<QPushButton*>(quendal::qt::kCompareWithName),
                          Qt::LeftButton);
        QCOMPARE(
            driver.script.fileDialogs.mid(before),
            QStringList({quendal::qt::kCompareDialogName, quendal::qt::kChartTemplateDialogName}));
        QVERIFY(driver.script.boxes.empty());
        QVERIFY2(!filters.isEmpty() && filters.front().startsWith("Earlier runs ("),
                 qPrintable(filters.join(';')));
        QCOMPARE(filters.back(), QString("All files (*)"));
        QVERIFY2(reportText(driver).contains("Compared with last-month.txt (a measurement file, "
                                             "with the chart template chart.cgats)"),
                 qPrintable(reportText(driver)));
    }

    void shiftF10OpensTheReportsMenu() {
        ShownCurves shown(kExample);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        auto* report = shown.window.findChild<QPlainTextEdit*>(quendal::qt::kRampReportName);
        report->setFocus();
        QTest::keyClick(report, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts.append(action->text().section('\t', 0, 0).remove('&'));
        }
        QVERIFY2(texts.contains("Copy") && texts.contains("Select All"),
                 qPrintable(texts.join(',')));
        menu->close();
    }

    void chartAndReportHaveNamesAndTheChartATextAlternative() {
        ShownCurves shown(kExample);
        auto* chart = shown.window.findChild<QChartView*>(quendal::qt::kCurvesChartName);
        auto* report = shown.window.findChild<QPlainTextEdit*>(quendal::qt::kRampReportName);
        QCOMPARE(chart->accessibleName(), QString("Curves chart"));
        QCOMPARE(report->accessibleName(), QString("Ramp report"));
        // A window of its own, told to screen readers as a frame, not as a filler.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&shown.window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Curves"));
        QCOMPARE(QAccessible::queryAccessibleInterface(chart)->role(), QAccessible::Chart);
        QCOMPARE(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name),
                 QString("Curves chart"));
        QVERIFY(report->toPlainText().startsWith("Ramps as measured, 17 steps each"));
        QCOMPARE(chart->accessibleDescription(), report->toPlainText());
        shown.show({});
        QCOMPARE(chart->accessibleDescription(), QString());
    }

    void clearComparisonOnlyWhileAComparisonIsShown() {
        ShownCurves shown;
        QPushButton* clear = shown.button(quendal::qt::kClearComparisonName);
        QVERIFY(!clear->isEnabled());
        shown.show(kExample);
        QVERIFY(!clear->isEnabled());
        shown.window.compareWith(runOf(kRamps33));
        QVERIFY(clear->isEnabled());
        shown.show({});  // a failed build or a new open empties the window
        QVERIFY(!clear->isEnabled());
        shown.show(kExample);  // the comparison stays for the next build
        QVERIFY(shown.window.handlers().state().earlier.has_value());
        QVERIFY(clear->isEnabled());
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(!clear->isEnabled());
    }

    void theFirstSizeFitsTheAvailableArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("expected");
        // A 1,920 x 1,000 pixel screen with a 40 pixel panel, at scale factors 1 and 2.
        QTest::newRow("scale 1") << QRect(0, 0, 1920, 960) << QSize(640, 620);
        QTest::newRow("scale 2") << QRect(0, 0, 960, 480) << QSize(640, 480 - 48);
        QTest::newRow("narrow") << QRect(0, 0, 500, 960) << QSize(500 - 16, 620);
    }

    void theFirstSizeFitsTheAvailableArea() {
        QFETCH(QRect, available);
        QFETCH(QSize, expected);
        QCOMPARE(quendal::qt::firstWindowSize(QSize(640, 620), QSize(400, 300), available),
                 expected);
        // Wider than wanted when its controls need it, and never beyond the screen.
        const QSize least(700, 200);
        QCOMPARE(quendal::qt::firstWindowSize(QSize(640, 620), least, available).width(),
                 std::min(700, available.width() - 16));
    }

    // Run again under QT_SCALE_FACTOR=2 on a screen 1,000 pixels tall (see CMakeLists.txt).
    void theWindowOpensWithinTheScreen() {
        WindowDriver driver;
        QWidget* curves = curvesWindowFor(driver, kExample);
        QVERIFY(QTest::qWaitForWindowExposed(curves));
        const QRect available = curves->screen()->availableGeometry();
        QVERIFY2(curves->frameGeometry().height() <= available.height() &&
                     curves->frameGeometry().width() <= available.width(),
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4 at scale %5")
                                .arg(curves->frameGeometry().width())
                                .arg(curves->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())
                                .arg(curves->devicePixelRatioF())));
        QVERIFY(curves->size().expandedTo(curves->minimumSize()) == curves->size());
    }

    void theClientAreaKeepsItsComponents() {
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
                                        "btnMakeTargetChart",
                                        "btnImportMeasurements",
                                        "btnSaveDensityFile",
                                        "btnShowCurves",
                                        "cbSmooth"};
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
