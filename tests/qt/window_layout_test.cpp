// The window's controls: what exists, where it sits, how it looks, and where it goes on resize.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "app/control_table.h"
#include "qt/anchoring.h"
#include "qt/application_info.h"
#include "qt/lines_view.h"
#include "qt/qt_text.h"
#include "window_driver.h"

using quendal::qt::test::WindowDriver;

namespace {

// A label left out of this list would be held by compareGeometry() to the 0 x 0 size that the
// geometry rows give for labels.
const QStringList kLabels = {"labelDensityFileName", "labelCalibrationFilename",
                             "LabelNumberOFPatches", "labelErrors", "labelRealFileName"};
// The names in this list are checked for a bold font in fonts() and for overlap in
// minimumSizeKeepsControlsApart().
const QStringList kButtons = {
    "buttonCGATS_Open",   "buttonBuildQuendalCalibration", "btnHelp",
    "btnMakeTargetChart", "btnImportMeasurements",         "btnSaveDensityFile",
    "btnShowCurves"};

bool isLabel(const QString& name) {
    return kLabels.contains(name);
}

// Labels size themselves to their caption, so only their place is fixed.
void compareGeometry(const QWidget* control, const QRect& expected) {
    // Stops before objectName() is called on null. Like any failed check in a helper it returns to
    // the caller, which goes on.
    QVERIFY(control != nullptr);
    if (isLabel(control->objectName())) {
        QCOMPARE(control->pos(), expected.topLeft());
        // A label is as large as its caption needs, which changes with the font; the width and
        // height in `expected` are not read for it, so rows may give 0.
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), expected);
    }
}

}  // namespace

// Tests that need a window make their own, so a size or a focus set in one does not reach the
// next. Rectangles are in the window's client area, whose design size is 651 x 486. Activation,
// focus and resizing pass through the event loop, which is why many checks wait with the QTRY
// macros instead of comparing at once. The rows come from the functions ending in _data.
class WindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initialState() {
        WindowDriver driver;
        QCOMPARE(driver.labelText("LabelNumberOFPatches"), QString());
        QCOMPARE(driver.labelText("labelCalibrationFilename"),
                 QString("densitometry_calibrationCurves"));
        QCOMPARE(driver.labelText("labelDensityFileName"), QString());
        QVERIFY(!driver.buildEnabled());
        // isVisible() is false for any child of a window that is not shown. The driver has shown
        // it, so false here means that the control itself is hidden.
        QVERIFY(!driver.find<QCheckBox>("cbAutoCorrect")->isVisible());
        QVERIFY(!driver.find<QCheckBox>("cbAutoCorrect")->isChecked());
        QVERIFY(!driver.find<QLabel>("labelErrors")->isVisible());
        QVERIFY(!driver.find<QLabel>("labelRealFileName")->isVisible());
        QCOMPARE(driver.memoText("MemoDensity"), QString("*.den.txt"));
        QCOMPARE(driver.memoText("MemoCalibration"),
                 QString("Quendal Densitometry Calibration Curves"));
        QVERIFY(driver.script.boxes.empty());
    }

    void productFacts() {
        // QTEST_MAIN makes the application object, so the product's names are set by hand here.
        // They are held by QCoreApplication for the whole process and stay set after this test.
        quendal::qt::applyProductInfo();
        QCOMPARE(QCoreApplication::applicationName(), QString("Quendal Extended Linearization"));
        QCOMPARE(QCoreApplication::organizationName(), QString("Marrowick"));
        QCOMPARE(QCoreApplication::applicationVersion(), QString("1.1"));
    }

    void components_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::newRow("open button") << "buttonCGATS_Open"
                                     << "QPushButton"
                                     << "Open Density File";
        QTest::newRow("build button") << "buttonBuildQuendalCalibration"
                                      << "QPushButton"
                                      << "Build Quendal File";
        QTest::newRow("help button") << "btnHelp"
                                     << "QPushButton"
                                     << "Help";
        QTest::newRow("make target chart") << "btnMakeTargetChart"
                                           << "QPushButton"
                                           << "Make Target Chart...";
        QTest::newRow("import") << "btnImportMeasurements"
                                << "QPushButton"
                                << "Import Measurements... (Ctrl+I)";
        QTest::newRow("save density file") << "btnSaveDensityFile"
                                           << "QPushButton"
                                           << "Save Density File... (Ctrl+S)";
        QTest::newRow("show curves") << "btnShowCurves"
                                     << "QPushButton"
                                     << "Show Curves (Ctrl+K)";
        QTest::newRow("auto correct") << "cbAutoCorrect"
                                      << "QCheckBox"
                                      << "Auto Correct";
        QTest::newRow("smooth") << "cbSmooth"
                                << "QCheckBox"
                                << "Smooth Ramps";
        QTest::newRow("density file name") << "labelDensityFileName"
                                           << "QLabel"
                                           << "";
        QTest::newRow("calibration file") << "labelCalibrationFilename"
                                          << "QLabel"
                                          << "densitometry_calibrationCurves";
        QTest::newRow("patches") << "LabelNumberOFPatches"
                                 << "QLabel"
                                 << "";
        QTest::newRow("errors") << "labelErrors"
                                << "QLabel"
                                << "Errors";
        QTest::newRow("real file name") << "labelRealFileName"
                                        << "QLabel"
                                        << "labelRealFileName";
        // It lays out only the lines it shows, so that a file of any size shows at once.
        QTest::newRow("density text") << "MemoDensity"
                                      << "quendal::qt::LinesView"
                                      << "";
        // components() compares the caption only for buttons and labels, so the empty caption of
        // the two text areas is a filler; their text is checked in initialState().
        QTest::newRow("calibration text") << "MemoCalibration"
                                          << "QPlainTextEdit"
                                          << "";
    }

    void components() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        WindowDriver driver;
        // Direct children only, so a control placed inside a panel is not found, and a name used
        // twice gives two matches and fails the count.
        const auto matches =
            driver.window().findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QCOMPARE(matches.size(), 1);
        // The exact class is compared, with its namespace; a subclass with its own Q_OBJECT would
        // not pass.
        QCOMPARE(QString(matches.first()->metaObject()->className()), className);
        // QAbstractButton is the common base of the push buttons and the check boxes.
        if (auto* button = qobject_cast<QAbstractButton*>(matches.first())) {
            QCOMPARE(button->text(), caption);
        } else if (auto* label = qobject_cast<QLabel*>(matches.first())) {
            QCOMPARE(label->text(), caption);
        }
    }

    // The window draws the one control table both fronts share; the cases above hold the design
    // values themselves.
    void everyRowOfTheTableIsDrawn_data() {
        QTest::addColumn<int>("row");
        // isPlaced() leaves out the rows that have no place in the window, for which the test
        // would look for a widget in vain. newRow() takes a C string, so the names in the table
        // must end in a null byte, as string literals do.
        for (std::size_t i = 0; i < quendal::kControls.size(); ++i) {
            if (quendal::isPlaced(quendal::kControls[i])) {
                QTest::newRow(quendal::kControls[i].name.data()) << static_cast<int>(i);
            }
        }
    }

    void everyRowOfTheTableIsDrawn() {
        QFETCH(int, row);
        const quendal::ControlRow& entry = quendal::kControls.at(static_cast<std::size_t>(row));
        WindowDriver driver;
        const auto* control = driver.window().findChild<QWidget*>(quendal::qt::fromUtf8(entry.name),
                                                                  Qt::FindDirectChildrenOnly);
        QVERIFY(control != nullptr);
        const QRect design(entry.left, entry.top, entry.width, entry.height);
        compareGeometry(control, design);
        QCOMPARE(control->isVisible(), entry.visible);
        QCOMPARE(control->isEnabled(), entry.enabled);
        QCOMPARE(control->font().bold(), entry.bold);
        QCOMPARE(control->toolTip(), quendal::qt::fromUtf8(entry.toolTip));
        // FormCreate clears the patch label's design text.
        const QString text = entry.control == quendal::Control::LabelNumberOFPatches
                                 ? QString()
                                 : quendal::qt::fromUtf8(entry.text);
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            QCOMPARE(button->text(), text);
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            // Comparing the two bools checks both ways: a blue label must be blue and a plain one
            // must not. It holds for a light palette; on a dark one the caption gets another blue,
            // as labelsStayReadableOnADarkPalette() shows.
            QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(Qt::blue), entry.blue);
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
            QCOMPARE(memo->toPlainText(), text);
            QCOMPARE(memo->lineWrapMode() != QPlainTextEdit::NoWrap, entry.wordWrap);
        } else if (const auto* lines = qobject_cast<const quendal::qt::LinesView*>(control)) {
            QCOMPARE(lines->toPlainText(), text);
            QVERIFY(!entry.wordWrap);  // a lines view never wraps
        } else {
            // Reached only when a widget of a new kind is added to the table: it then needs a
            // branch here, or its text would go unchecked.
            QFAIL("a control of no kind the table names");
        }
    }

    void dialogsAreMadeOnFirstUse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::newRow("open dialog") << "dlgOpenDensity_File"
                                     << "buttonCGATS_Open";
        QTest::newRow("save dialog") << "dlgSaveCalibrationCurves"
                                     << "buttonBuildQuendalCalibration";
    }

    void dialogsAreMadeOnFirstUse() {
        QFETCH(QString, name);
        QFETCH(QString, button);
        WindowDriver driver;
        // Making a file dialog looks its icons up in every icon theme: none is made at start.
        QVERIFY(driver.window().findChildren<QFileDialog*>().isEmpty());
        // Build is disabled until a file is open. This makes the open dialog first, so the next
        // check looks for the dialog by its name and not for file dialogs in general.
        if (button == "buttonBuildQuendalCalibration") {
            driver.open(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt");
        }
        QVERIFY(driver.window().findChildren<QFileDialog*>(name).isEmpty());

        driver.script.cancel();
        driver.click(button.toLatin1().constData());
        const auto made = driver.window().findChildren<QFileDialog*>(name);
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first()->parentWidget(), &driver.window());

        // The same dialog the next time, with what was chosen in it.
        driver.script.cancel();
        driver.click(button.toLatin1().constData());
        // The lists hold pointers, so equality means the very same dialog object, while the count
        // below shows that it came up twice.
        QCOMPARE(driver.window().findChildren<QFileDialog*>(name), made);
        QCOMPARE(driver.script.fileDialogs.count(name), 2);
    }

    void window() {
        WindowDriver driver;
        const QWidget& window = driver.window();
        QCOMPARE(window.windowTitle(),
                 QString("Marrowick: Convert Density to Quendal Linearization"));
        // size() is the client area without the frame, the measure on which the design rectangles
        // are based; frameGeometry() below includes the frame.
        QCOMPARE(window.size(), QSize(651, 486));
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(0, 0));
        QVERIFY(window.autoFillBackground());
        // The window paints its background in the palette's button colour, so its own Window
        // colour differs from the application's where a theme sets the two apart.
        QCOMPARE(window.palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        QCOMPARE(window.backgroundRole(), QPalette::Window);
    }

    void designGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("buttonCGATS_Open") << "buttonCGATS_Open" << QRect(8, 8, 137, 25);
        // Starts at 31 although the open button reaches down to 8 + 25 = 33, an overlap that
        // minimumSizeKeepsControlsApart() has to allow for.
        QTest::newRow("buttonBuildQuendalCalibration")
            << "buttonBuildQuendalCalibration" << QRect(8, 31, 137, 25);
        QTest::newRow("btnHelp") << "btnHelp" << QRect(599, 8, 44, 25);
        QTest::newRow("btnMakeTargetChart") << "btnMakeTargetChart" << QRect(468, 8, 125, 25);
        QTest::newRow("btnShowCurves") << "btnShowCurves" << QRect(327, 8, 135, 25);
        QTest::newRow("btnImportMeasurements")
            << "btnImportMeasurements" << QRect(448, 33, 195, 23);
        QTest::newRow("btnSaveDensityFile") << "btnSaveDensityFile" << QRect(476, 56, 167, 23);
        QTest::newRow("cbSmooth") << "cbSmooth" << QRect(8, 58, 97, 17);
        // The same rectangle as cbSmooth: the two do not clash as long as this one stays hidden.
        QTest::newRow("cbAutoCorrect") << "cbAutoCorrect" << QRect(8, 58, 97, 17);
        QTest::newRow("labelDensityFileName") << "labelDensityFileName" << QRect(151, 14, 0, 0);
        QTest::newRow("labelCalibrationFilename")
            << "labelCalibrationFilename" << QRect(151, 39, 0, 0);
        QTest::newRow("LabelNumberOFPatches") << "LabelNumberOFPatches" << QRect(151, 62, 0, 0);
        QTest::newRow("labelErrors") << "labelErrors" << QRect(309, 62, 0, 0);
        QTest::newRow("labelRealFileName") << "labelRealFileName" << QRect(8, 255, 0, 0);
        QTest::newRow("MemoDensity") << "MemoDensity" << QRect(8, 81, 385, 397);
        QTest::newRow("MemoCalibration") << "MemoCalibration" << QRect(399, 81, 244, 397);
    }

    void designGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        WindowDriver driver;
        compareGeometry(driver.find<QWidget>(name.toLatin1().constData()), expected);
    }

    void anchoringOnResize_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        const QSize grown(851, 586);  // 200 wider, 100 taller
        // The text areas share the width gained as they share it at design size, 385 to 244:
        // 122 of 200 to the density text, and the gap between them stays 6.
        QTest::newRow("grown: density text takes its share of the width, stretches down")
            << grown << "MemoDensity" << QRect(8, 81, 507, 497);
        // With 385 / 629 of 200 being 122.4, the density text is 385 + 122 = 507 wide. This one
        // then starts at 8 + 507 + 6 = 521 and takes the other 78, 244 + 78 = 322, ending at 843,
        // 8 short of the right edge as in the design.
        QTest::newRow("grown: calibration text takes the rest, follows the right edge")
            << grown << "MemoCalibration" << QRect(521, 81, 322, 497);
        QTest::newRow("grown: the buttons beside the labels follow the right edge")
            << grown << "btnImportMeasurements" << QRect(648, 33, 195, 23);
        QTest::newRow("grown: help follows the right edge")
            << grown << "btnHelp" << QRect(799, 8, 44, 25);
        QTest::newRow("grown: open button stays")
            << grown << "buttonCGATS_Open" << QRect(8, 8, 137, 25);
        QTest::newRow("grown: build button stays")
            << grown << "buttonBuildQuendalCalibration" << QRect(8, 31, 137, 25);
        QTest::newRow("grown: auto correct stays")
            << grown << "cbAutoCorrect" << QRect(8, 58, 97, 17);
        QTest::newRow("grown: labels stay")
            << grown << "labelCalibrationFilename" << QRect(151, 39, 0, 0);
        QTest::newRow("grown: errors label stays")
            << grown << "labelErrors" << QRect(309, 62, 0, 0);
        const QSize shrunk(551, 386);  // 100 narrower, 100 lower
        // Shrinking is shared in the same way: 385 / 629 of 100 is 61.2, so 385 - 61 = 324, and
        // the calibration text loses 39 and starts at 8 + 324 + 6 = 338.
        QTest::newRow("shrunk: density text") << shrunk << "MemoDensity" << QRect(8, 81, 324, 297);
        QTest::newRow("shrunk: calibration text")
            << shrunk << "MemoCalibration" << QRect(338, 81, 205, 297);
        QTest::newRow("shrunk: help") << shrunk << "btnHelp" << QRect(499, 8, 44, 25);
        QTest::newRow("shrunk: the chart's button follows the right edge")
            << shrunk << "btnMakeTargetChart" << QRect(368, 8, 125, 25);
    }

    void anchoringOnResize() {
        QFETCH(QSize, client);
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        WindowDriver driver;
        driver.window().resize(client);
        // The window system may apply a resize later, so the test waits for the size before it
        // measures.
        QTRY_COMPARE(driver.window().size(), client);
        compareGeometry(driver.find<QWidget>(name.toLatin1().constData()), expected);
    }

    void anchoringKeepsNoNegativeSize() {
        // The window's minimum size keeps it from such a client area; the rule still holds.
        const QRect tiny =
            quendal::qt::anchoredGeometry(QRect(399, 81, 244, 397), quendal::kAnchorTopRightBottom,
                                          QSize(651, 486), QSize(300, 60));
        // The left edge moves by 651 - 300 = 351 to 399 - 351 = 48, and the width stays 244. The
        // height would be 397 - 426 = -29 and is held at 0, since a negative height would make an
        // invalid rectangle.
        QCOMPARE(tiny, QRect(48, 81, 244, 0));
    }

    void minimumSizeKeepsControlsApart_data() {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        // 519: the errors label's design caption, a gap, and "Save Density File..." beside it.
        QTest::newRow("far below") << QSize(1, 1) << QSize(519, 189);
        // Width and height are held to the minimum each on its own: the asked height of 486 stays
        // although the width is raised from 200 to 519.
        QTest::newRow("narrower only") << QSize(200, 486) << QSize(519, 486);
        QTest::newRow("lower only") << QSize(651, 100) << QSize(651, 189);
        // The minimum itself is allowed, so the limit is not one pixel too high.
        QTest::newRow("at the minimum") << QSize(519, 189) << QSize(519, 189);
    }

    void minimumSizeKeepsControlsApart() {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        WindowDriver driver;
        driver.window().resize(asked);
        QTRY_COMPARE(driver.window().size(), expected);
        // Of the labels only the calibration file's is in this list: it has a caption from the
        // start, while the file name and patch labels are empty and the others are hidden.
        const QStringList apart =
            kButtons + QStringList{"MemoDensity", "MemoCalibration", "labelCalibrationFilename"};
        for (const QString& one : apart) {
            const QWidget* a = driver.find<QWidget>(one.toLatin1().constData());
            // A control squeezed to nothing could pass as overlapping no other, so an empty
            // rectangle is ruled out first.
            QVERIFY2(!a->geometry().isEmpty(), qPrintable(one));
            for (const QString& other : apart) {
                // The prefix matches just the open and build buttons, as the others in kButtons
                // start with `btn`.
                if (one.startsWith("button") && other.startsWith("button")) {
                    continue;  // the open and build buttons overlap by design, by two pixels
                }
                const QWidget* b = driver.find<QWidget>(other.toLatin1().constData());
                QVERIFY2(one == other || !a->geometry().intersects(b->geometry()),
                         qPrintable(one + " overlaps " + other));
            }
        }
    }

    void focusShowsFromTheStart() {
        WindowDriver driver;
        auto* open = driver.button("buttonCGATS_Open");
        // The focus comes once the window is activated, which may be after it is shown, so it is
        // waited for.
        QTRY_VERIFY(open->hasFocus());
        // What the style is told when it draws the button.
        QStyleOption option;
        // initFrom() sets State_KeyboardFocusChange only if the window carries
        // WA_KeyboardFocusChange. Some styles draw the focus mark only with that flag, so without
        // it the focus could go unseen until the first Tab.
        option.initFrom(open);
        QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
        QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
    }

    // Outside a dialog a QPushButton is pressed by Space but not by Return or Enter unless
    // autoDefault or default is set, so these rows cover behaviour that a plain window does not
    // give. The last two columns count file dialogs and opened addresses.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("addresses");
        QTest::newRow("Enter on Help") << "btnHelp" << int(Qt::Key_Enter) << 0 << 1;
        QTest::newRow("Return on Help") << "btnHelp" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Return on Open") << "buttonCGATS_Open" << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("Return on Import")
            << "btnImportMeasurements" << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("Escape on Help does nothing") << "btnHelp" << int(Qt::Key_Escape) << 0 << 0;
    }

    void enterPressesTheFocusedButton() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, dialogs);
        QFETCH(int, addresses);
        WindowDriver driver;
        driver.script.cancel();
        QPushButton* button = driver.button(name.toLatin1().constData());
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QTest::keyClick(button, static_cast<Qt::Key>(key));
        QCOMPARE(driver.script.fileDialogs.size(), dialogs);
        QCOMPARE(static_cast<int>(driver.script.openedUrls.size()), addresses);
    }

    // Keys anywhere in the window press their button: nothing while it is disabled, and the
    // focus stays on the control that had it.
    void keysPressTheirButtons_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<int>("addresses");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Ctrl+O opens")
            << int(Qt::Key_O) << ctrl << false << QStringList{"dlgOpenDensity_File"} << 0;
        QTest::newRow("Ctrl+B while Build is disabled")
            << int(Qt::Key_B) << ctrl << false << QStringList{} << 0;
        QTest::newRow("Ctrl+B builds")
            << int(Qt::Key_B) << ctrl << true << QStringList{"dlgSaveCalibrationCurves"} << 0;
        QTest::newRow("F1 is Help") << int(Qt::Key_F1) << 0 << false << QStringList{} << 1;
        QTest::newRow("Ctrl+I imports")
            << int(Qt::Key_I) << ctrl << false << QStringList{"dlgImportMeasurements"} << 0;
        QTest::newRow("Ctrl+S while nothing is held to save")
            << int(Qt::Key_S) << ctrl << false << QStringList{} << 0;
        QTest::newRow("Ctrl+S saves the density text")
            << int(Qt::Key_S) << ctrl << true << QStringList{"dlgSaveDensityFile"} << 0;
        QTest::newRow("B alone does nothing") << int(Qt::Key_B) << 0 << true << QStringList{} << 0;
    }

    void keysPressTheirButtons() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, loaded);
        QFETCH(QStringList, dialogs);
        QFETCH(int, addresses);
        WindowDriver driver;
        if (loaded) {
            driver.open(QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"));
            QVERIFY(driver.buildEnabled());
        }
        // Loading has already recorded the open dialog; clearing the list leaves only what the key
        // brings up. cancel() comes after loading, so that it answers the key's dialog and not the
        // one that loads the file.
        driver.script.fileDialogs.clear();
        driver.script.cancel();
        // The focus is put in a text area, which handles many keys itself, to show that the
        // window's keys still get through.
        auto* memo = driver.find<QWidget>("MemoDensity");
        memo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(driver.script.fileDialogs, dialogs);
        QCOMPARE(static_cast<int>(driver.script.openedUrls.size()), addresses);
        QVERIFY(memo->hasFocus());
        QVERIFY(driver.script.boxes.empty());
    }

    // What the keys and the text areas' menus reach, a click on the window reaches too.
    void buttonsDoWhatTheirKeysDo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("import") << "btnImportMeasurements" << QStringList{"dlgImportMeasurements"};
        QTest::newRow("save density file")
            << "btnSaveDensityFile" << QStringList{"dlgSaveDensityFile"};
        QTest::newRow("show curves") << "btnShowCurves" << QStringList{};
    }

    void buttonsDoWhatTheirKeysDo() {
        QFETCH(QString, name);
        QFETCH(QStringList, dialogs);
        WindowDriver driver;
        // Saving needs a density text: the button is disabled in a new window and enabled by
        // opening a file.
        QVERIFY(!driver.button("btnSaveDensityFile")->isEnabled());
        driver.open(QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"));
        QVERIFY(driver.button("btnSaveDensityFile")->isEnabled());
        driver.script.fileDialogs.clear();
        driver.script.cancel();
        QTest::mouseClick(driver.button(name.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(driver.script.fileDialogs, dialogs);
        QVERIFY(driver.script.boxes.empty());
        // The curves window is a child of this one but a window of its own, so isWindow() tells it
        // from the controls; the title picks it out, and isVisible() leaves out one that is made
        // but not shown.
        const auto curves =
            driver.window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const bool curvesShown = std::any_of(curves.begin(), curves.end(), [](QWidget* child) {
            return child->isWindow() && child->isVisible() &&
                   child->windowTitle() == QLatin1String("Curves");
        });
        QCOMPARE(curvesShown, name == "btnShowCurves");
    }

    // Shift+F10 opens a text area's menu as the Menu key does, with the same entries.
    void shiftF10OpensTheTextAreasMenus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("density text")
            << "MemoDensity"
            << QStringList{"Import Measurements...", "Save Density File...", "Show Curves"};
        QTest::newRow("calibration text")
            << "MemoCalibration" << QStringList{"Import Measurements...", "Show Curves"};
    }

    void shiftF10OpensTheTextAreasMenus() {
        QFETCH(QString, name);
        QFETCH(QStringList, entries);
        WindowDriver driver;
        // Keyboard focus and popups need an active window, so activation is waited for before the
        // focus is set.
        QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
        auto* memo = driver.find<QAbstractScrollArea>(name.toLatin1().constData());
        memo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClick(memo, Qt::Key_F10, Qt::ShiftModifier);
        // A menu run with exec() would hold keyClick() until it was closed; this test reaches its
        // checks only because the menu is shown without blocking, and then waits for it to become
        // the active popup.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // An action's text may carry a shortcut after a tab and an `&` for the mnemonic.
            // `&Copy\tCtrl+C` gives `Copy`: section() keeps the part before the tab and remove()
            // drops the mark.
            texts.append(action->text().section('\t', 0, 0).remove('&'));
        }
        for (const QString& entry : entries) {
            QVERIFY2(texts.contains(entry), qPrintable(texts.join(',')));
        }
        QVERIFY2(texts.contains("Copy"), qPrintable(texts.join(',')));
        // At the text cursor, inside the area, not wherever the mouse is.
        QVERIFY(memo->rect().contains(memo->mapFromGlobal(menu->pos())));
        // An open popup takes the input, so it is closed before the test ends.
        menu->close();
    }

    // Every tab stop shows that it has the focus: the buttons through the style, the text
    // areas with a frame in the highlight colour.
    void everyTabStopShowsItsFocus() {
        WindowDriver driver;
        // With a file open, the build and save buttons are enabled and so are tab stops too, which
        // makes ten.
        driver.open(QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"));
        QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
        QWidget* open = driver.find<QWidget>("buttonCGATS_Open");
        open->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(open->hasFocus());
        QStringList visited;
        for (int stop = 0; stop < 10; ++stop) {
            QWidget* focused = QApplication::focusWidget();
            visited.append(focused->objectName());
            // QAbstractScrollArea is the common base of the lines view and the plain text edit, so
            // one branch serves both.
            if (auto* memo = qobject_cast<QAbstractScrollArea*>(focused)) {
                const QColor highlight = memo->palette().color(QPalette::Highlight);
                // Renders the area anew at each call and reads the pixel at the left edge, half
                // way down, which belongs to the frame and not to the text or the scroll bars.
                const auto frameColour = [memo] {
                    return memo->grab().toImage().pixelColor(0, memo->height() / 2);
                };
                QTRY_COMPARE(frameColour(), highlight);
                // Tab has to be sent between the two checks: the frame must be highlighted while
                // the area has the focus and lose that colour once it has moved on.
                QTest::keyClick(focused, Qt::Key_Tab);
                QTRY_VERIFY(frameColour() != highlight);
            } else {
                // A button is judged by the flags its style is given, not by pixels, since each
                // style draws focus in its own way.
                QStyleOption option;
                option.initFrom(focused);
                QVERIFY2(option.state.testFlag(QStyle::State_HasFocus) &&
                             option.state.testFlag(QStyle::State_KeyboardFocusChange),
                         qPrintable(focused->objectName()));
                QTest::keyClick(focused, Qt::Key_Tab);
            }
        }
        QCOMPARE(
            visited,
            QStringList({"buttonCGATS_Open", "MemoDensity", "buttonBuildQuendalCalibration",
                         "cbSmooth", "MemoCalibration", "btnImportMeasurements",
                         "btnSaveDensityFile", "btnShowCurves", "btnMakeTargetChart", "btnHelp"}));
    }

    // Each column name of the density text's header stands over its column: the readings of a
    // data row start where the names above them start, and no name runs into the next column.
    void headerWordsStandOverTheirColumns() {
        WindowDriver driver;
        driver.open(QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"));
        auto* memo = driver.find<quendal::qt::LinesView>("MemoDensity");
        const QStringList lines = memo->toPlainText().split('\n');
        // The header is the line that starts with SAMPLE_ID and a tab; the tab keeps out a line
        // that merely starts with the same letters.
        const qsizetype header = lines.indexOf(QRegularExpression("^SAMPLE_ID\t.*"));
        const qsizetype begin = lines.indexOf("BEGIN_DATA");
        QVERIFY(header >= 0 && begin > header);
        // Gives the left pixel of each field's first character and of the place just after its
        // last one. `start` counts characters, with 1 added for the tab: for `68\tY100\t0.05` the
        // fields start at 0, 3 and 8.
        const auto columnStarts = [memo, &lines](int lineIndex) {
            QList<int> starts;
            QList<int> ends;
            qsizetype start = 0;
            for (const QString& field : lines[lineIndex].split('\t')) {
                starts.append(memo->characterRect({lineIndex, start}).left());
                ends.append(memo->characterRect({lineIndex, start + field.size()}).left());
                start += field.size() + 1;
            }
            return std::pair(starts, ends);
        };
        const auto [headerStarts, headerEnds] = columnStarts(int(header));
        for (const qsizetype row : {begin + 1, begin + 17, begin + 68}) {
            const auto [rowStarts, rowEnds] = columnStarts(int(row));
            // Six names are expected in the header, so the six fields read below must exist.
            QVERIFY(rowStarts.size() >= 6);
            for (int column = 0; column < 6; ++column) {
                QCOMPARE(rowStarts[column], headerStarts[column]);
                if (column + 1 < 6) {
                    // Strictly less, so at least one pixel stays free between a name and the next
                    // column; the last column has no neighbour to compare with.
                    QVERIFY(headerEnds[column] < headerStarts[column + 1]);
                    QVERIFY(rowEnds[column] < rowStarts[column + 1]);
                }
            }
        }
    }

    // What a screen reader is told of each control: its role and its name, with what it shows
    // or which keys press it; the window itself is a frame, not a filler.
    void screenReadersHearEveryControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("description");
        const int button = int(QAccessible::Button);
        const int label = int(QAccessible::StaticText);
        QTest::newRow("open") << "buttonCGATS_Open" << button << "Open Density File"
                              << "Ctrl+O";
        QTest::newRow("build") << "buttonBuildQuendalCalibration" << button << "Build Quendal File"
                               << "Ctrl+B";
        QTest::newRow("help") << "btnHelp" << button << "Help"
                              << "F1";
        QTest::newRow("chart") << "btnMakeTargetChart" << button << "Make Target Chart..."
                               << "Make a chart to print and measure, and its template";
        // Named without the key their caption shows, which follows as the description.
        QTest::newRow("import") << "btnImportMeasurements" << button << "Import Measurements..."
                                << "Ctrl+I";
        QTest::newRow("save density file")
            << "btnSaveDensityFile" << button << "Save Density File..."
            << "Ctrl+S";
        QTest::newRow("show curves") << "btnShowCurves" << button << "Show Curves"
                                     << "Ctrl+K";
        QTest::newRow("smooth") << "cbSmooth" << int(QAccessible::CheckBox) << "Smooth Ramps"
                                << "Smooth each ramp before building, keeping its first and last "
                                   "readings";
        QTest::newRow("density text")
            << "MemoDensity" << int(QAccessible::EditableText) << "Density file"
            << "The lines of the density file opened or imported";
        QTest::newRow("curves text")
            << "MemoCalibration" << int(QAccessible::EditableText) << "Quendal calibration curves"
            << "The curves built, or what an import or a target chart made";
        // For labels the two texts change places: the name is the caption shown, and the
        // description says what it stands for.
        QTest::newRow("file name") << "labelDensityFileName" << label << "ramps-17.den.txt"
                                   << "Density file name";
        QTest::newRow("patches") << "LabelNumberOFPatches" << label << "Measured Patches: 68"
                                 << "Measured patches";
        // Nothing has been built, so this label still has its design caption although a file is
        // open.
        QTest::newRow("curves file")
            << "labelCalibrationFilename" << label << "densitometry_calibrationCurves"
            << "Calibration curves file";
    }

    void screenReadersHearEveryControl() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, accessibleName);
        QFETCH(QString, description);
        WindowDriver driver;
        // Opened so that the file name and patch labels have a text to be read out.
        driver.open(QStringLiteral(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver.window());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name),
                 QString("Marrowick: Convert Density to Quendal Linearization"));
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(
            driver.find<QWidget>(name.toLatin1().constData()));
        QVERIFY(control != nullptr);
        QCOMPARE(int(control->role()), role);
        QCOMPARE(control->text(QAccessible::Name), accessibleName);
        QCOMPARE(control->text(QAccessible::Description), description);
        // The parent must be the window itself, so that no nameless container comes between it and
        // its controls when a screen reader walks the tree.
        QCOMPARE(control->parent()->object(), &driver.window());
    }

    void tahomaMeasuresAsDesigned() {
        // The fixed size below depends on the font's metrics, so the test is skipped where the
        // file is not found at this path.
        if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
            QSKIP("fonts-wine is not installed; the desktop's sans font stands in");
        }
        WindowDriver driver;
        // QFontInfo reports the font in use, while QFont reports the one asked for, which would be
        // Tahoma even if another stood in.
        QCOMPARE(QFontInfo(driver.find<QLabel>("labelCalibrationFilename")->font()).family(),
                 QString("Tahoma"));
        QCOMPARE(driver.find<QLabel>("labelCalibrationFilename")->geometry(),
                 QRect(151, 39, 152, 13));
        QCOMPARE(QFontInfo(driver.button("btnHelp")->font()).family(), QString("Tahoma"));
        QVERIFY(QFontInfo(driver.button("btnHelp")->font()).bold());
    }

    void longCaptionsStayUnderButtons_data() {
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short name") << 12 << false;
        QTest::newRow("name under Make Target Chart, short of the edge") << 60 << true;
        QTest::newRow("name under Help and past the edge") << 200 << true;
    }

    void longCaptionsStayUnderButtons() {
        QFETCH(int, nameLength);
        QFETCH(bool, cut);
        QTemporaryDir folder;
        // The suffix has 8 characters, so a nameLength of 12 gives `nnnn.den.txt`. A length below
        // 8 would give a negative count.
        const QString name = QString(nameLength - 8, QLatin1Char('n')) + ".den.txt";
        QVERIFY(QFile::copy(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt", folder.filePath(name)));
        WindowDriver driver;
        driver.open(folder.filePath(name));
        const auto* label = driver.find<QLabel>("labelDensityFileName");
        QCOMPARE(label->text(), name);
        QPushButton* help = driver.button("btnHelp");
        // childAt() gives the topmost child at a point. Help there means that a caption reaching
        // this far runs beneath the button and does not catch its clicks.
        QCOMPARE(driver.window().childAt(help->geometry().center()), help);
        // A caption that is partly covered or cut off is given in full by the tooltip; one that
        // can be read whole needs none.
        QCOMPARE(label->toolTip(), cut ? name : QString());
        // Makes sure the row is what its name says: the caption ends inside the window but beyond
        // the left edge of the chart button, so it is a button that covers it and not the window's
        // edge that cuts it.
        if (nameLength == 60) {
            QVERIFY(label->geometry().right() < driver.window().width());
            QVERIFY(label->geometry().right() > driver.button("btnMakeTargetChart")->x());
        }
        // Widening the window until the buttons at the top right clear the caption's end takes
        // the tooltip away again.
        const int buttonsWidth =
            quendal::kClientWidth - quendal::rowOf(quendal::Control::btnShowCurves).left;
        // btnShowCurves is the leftmost of the buttons at the top right and keeps its distance
        // from the right edge, 651 - 327 = 324. A window as wide as the caption's end + 10 + 324
        // puts it 10 pixels clear of the caption.
        driver.window().resize(label->geometry().right() + 10 + buttonsWidth, 486);
        QTRY_VERIFY(driver.button("btnShowCurves")->x() > label->geometry().right());
        QCOMPARE(label->toolTip(), QString());
    }

    void backToDesignSizeRestoresPlaces() {
        WindowDriver driver;
        // Going out and back must give the design places exactly. Of the 249 added here the
        // density text's share is 152.4, so places worked out from the last size instead of the
        // design could keep a rounding error.
        driver.window().resize(900, 700);
        QTRY_COMPARE(driver.window().size(), QSize(900, 700));
        driver.window().resize(651, 486);
        QTRY_COMPARE(driver.window().size(), QSize(651, 486));
        compareGeometry(driver.find<QWidget>("MemoDensity"), QRect(8, 81, 385, 397));
        compareGeometry(driver.find<QWidget>("MemoCalibration"), QRect(399, 81, 244, 397));
        compareGeometry(driver.find<QWidget>("btnHelp"), QRect(599, 8, 44, 25));
    }

    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        // newRow() keeps its own copy of the tag, so the temporary Latin-1 array need only last
        // until the end of the statement.
        for (const QString& name : kButtons) {
            QTest::newRow(name.toLatin1().constData()) << name << true;
        }
        for (const QString& name :
             kLabels + QStringList{"cbAutoCorrect", "cbSmooth", "MemoDensity", "MemoCalibration"}) {
            QTest::newRow(name.toLatin1().constData()) << name << false;
        }
    }

    void fonts() {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        WindowDriver driver;
        const QWidget* control = driver.find<QWidget>(name.toLatin1().constData());
        const QFont font = control->font();
        QCOMPARE(font.pointSize(), 8);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.families().value(0), QString("Tahoma"));
        // Where Tahoma is missing the desktop's sans font stands in, not some arbitrary face.
        const QString expectedFamily =
            QFontDatabase::hasFamily("Tahoma")
                ? QString("Tahoma")
                : QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
        QCOMPARE(QFontInfo(font).family(), expectedFamily);
    }

    void labelColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blue");
        QTest::newRow("density file name") << "labelDensityFileName" << true;
        QTest::newRow("calibration file") << "labelCalibrationFilename" << true;
        QTest::newRow("patches") << "LabelNumberOFPatches" << true;
        QTest::newRow("errors") << "labelErrors" << true;
        // The one label that is not blue keeps the palette's text colour.
        QTest::newRow("real file name") << "labelRealFileName" << false;
    }

    void labelColours() {
        QFETCH(QString, name);
        QFETCH(bool, blue);
        WindowDriver driver;
        const QColor colour =
            driver.find<QLabel>(name.toLatin1().constData())->palette().color(QPalette::WindowText);
        QCOMPARE(colour == QColor(Qt::blue), blue);
    }

    // A dark theme's palette: the labels' light blue reads on its dark button face.
    void labelsStayReadableOnADarkPalette() {
        // Saved because setPalette() changes the whole application, and other tests compare with
        // the blue used on a light palette.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        // The window takes its background from Button, so this colour and not Window alone makes
        // the dark ground on which captions are drawn.
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        {
            // The window lives in this block, so it is gone before the old palette is put back.
            WindowDriver driver;
            const QColor colour = driver.find<QLabel>("labelCalibrationFilename")
                                      ->palette()
                                      .color(QPalette::WindowText);
            // The constant is a plain number; fromRgb() ignores its alpha part and gives an opaque
            // colour, ready to be compared.
            QCOMPARE(colour, QColor::fromRgb(static_cast<QRgb>(quendal::kCaptionBlueOnDark)));
            QCOMPARE(
                driver.find<QLabel>("labelRealFileName")->palette().color(QPalette::WindowText),
                QColor(Qt::white));
        }
        QApplication::setPalette(before);
    }

    void tabOrder() {
        WindowDriver driver;
        // The focus chain also holds hidden and disabled controls, so cbAutoCorrect and the two
        // disabled buttons appear in this list, unlike in tabMovesThroughVisibleControls().
        const QStringList expected = {"buttonCGATS_Open",
                                      "MemoDensity",
                                      "buttonBuildQuendalCalibration",
                                      "cbSmooth",
                                      "MemoCalibration",
                                      "btnImportMeasurements",
                                      "btnSaveDensityFile",
                                      "btnShowCurves",
                                      "btnMakeTargetChart",
                                      "btnHelp",
                                      "cbAutoCorrect"};
        QStringList order;
        QWidget* start = driver.find<QWidget>("buttonCGATS_Open");
        QWidget* next = start;
        // Ends after a full round or when as many names are found as expected, so a chain that
        // leaves a control out cannot keep it running.
        do {
            // The chain also runs through inner widgets such as scroll bars, whose names are not
            // in the list; they are passed over.
            if (expected.contains(next->objectName())) {
                order.append(next->objectName());
            }
            next = next->nextInFocusChain();
        } while (next != start && order.size() < expected.size());
        QCOMPARE(order, expected);
    }

    void tabMovesThroughVisibleControls() {
        WindowDriver driver;
        // Enabled and visible before a file is held: all but the build and the density text's
        // saving.
        QWidget* open = driver.find<QWidget>("buttonCGATS_Open");
        open->setFocus();
        QTRY_VERIFY(open->hasFocus());
        QStringList visited;
        // Eight controls can take the focus here, so the ninth Tab comes back to MemoDensity, past
        // the open button, and shows that the round starts over.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited,
                 QStringList({"MemoDensity", "cbSmooth", "MemoCalibration", "btnImportMeasurements",
                              "btnShowCurves", "btnMakeTargetChart", "btnHelp", "buttonCGATS_Open",
                              "MemoDensity"}));
    }

    void autoCorrectToolTip() {
        WindowDriver driver;
        QCOMPARE(driver.find<QCheckBox>("cbAutoCorrect")->toolTip(),
                 QString("Correct measurement errors"));
    }

    void textAreasAreReadOnlyWithBothScrollBars_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("density text") << "MemoDensity";
        QTest::newRow("calibration text") << "MemoCalibration";
    }

    void textAreasAreReadOnlyWithBothScrollBars() {
        QFETCH(QString, name);
        WindowDriver driver;
        auto* memo = driver.find<QAbstractScrollArea>(name.toLatin1().constData());
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const QString before = driver.memoText(name.toLatin1().constData());
        memo->setFocus();
        // Plain text and Return would both change an editable area; the text read before is the
        // measure.
        QTest::keyClicks(memo, "typed");
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(driver.memoText(name.toLatin1().constData()), before);
        // Tab moves on instead of indenting.
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(!memo->hasFocus());
    }

    // The density text, a lines view, never wraps: its lines are the file's.
    void theCalibrationTextWraps() {
        WindowDriver driver;
        const auto* memo = driver.find<QPlainTextEdit>("MemoCalibration");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // setReadOnly() by itself leaves the text selectable with the mouse only, so selecting
        // with the keyboard has to be switched on separately.
        QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
