// The lines view: the density text of any size shown as a read-only text area, its cursor and
// selection moved with keys and the mouse, copied whole, and read by screen readers.

#include "qt/lines_view.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "qt/lines_view_accessible.h"
#include "qt/qt_text.h"

using quendal::TextList;
using quendal::qt::LinesView;
using quendal::qt::TextSpot;

// Lets a TextSpot travel in a QVariant, which the test table's columns and QFETCH need. The macro
// has to stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(TextSpot)

namespace {

// Rows as a density file holds them: "N<TAB>PN<TAB>0.07<TAB>...".
TextList rows(int count) {
    TextList lines;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        // The columns expected in the tests follow from this form. Row 1 has 4 characters in
        // "1\tP1" and then four readings of a tab and 4 characters each: 4 + 4 * 5 = 24, so its
        // end is column 24.
        lines.push_back(n + "\tP" + n + "\t0.07\t0.08\t0.09\t1.25");
    }
    return lines;
}

// A view of its own, shown on the offscreen screen with the focus.
struct ShownView {
    // The size is fixed because tests depend on it: a page has to be more than 5 lines and the
    // view has to show fewer than 40. The font decides the exact number, so no test names it.
    explicit ShownView(const TextList& lines) {
        view.resize(400, 300);
        view.setLines(lines);
        view.show();
        view.setFocus();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, key, modifiers);
    }
    LinesView view;
};

}  // namespace

class LinesViewTest : public QObject {
    Q_OBJECT

  private slots:
    void keysMoveTheCursorAndShiftSelects_data() {
        QTest::addColumn<QList<int>>("keys");  // a key, and Shift when negative
        QTest::addColumn<TextSpot>("cursor");
        QTest::addColumn<QString>("selected");
        QTest::newRow("down twice, end")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End} << TextSpot{2, 24} << "";
        QTest::newRow("right past a line's end to the next")
            << QList<int>{Qt::Key_End, Qt::Key_Right} << TextSpot{1, 0} << "";
        QTest::newRow("left from a line's start to the one before")
            << QList<int>{Qt::Key_Down, Qt::Key_Left} << TextSpot{0, 24} << "";
        QTest::newRow("shift+end selects the line")
            << QList<int>{-Qt::Key_End} << TextSpot{0, 24} << "1\tP1\t0.07\t0.08\t0.09\t1.25";
        // From column 1 of the first line to column 1 of the second: the selection holds the rest
        // of the first line, the line break as "\n", and the "2" that opens the next row.
        QTest::newRow("shift+down takes the line end")
            << QList<int>{Qt::Key_Right, -Qt::Key_Down} << TextSpot{1, 1}
            << "\tP1\t0.07\t0.08\t0.09\t1.25\n2";
        // Line -1 stands for a line that depends on the font; the test then checks a range in
        // place of the exact spot.
        QTest::newRow("a page down moves a view's height")
            << QList<int>{Qt::Key_PageDown} << TextSpot{-1, 0} << "";
        QTest::newRow("up at the top stays") << QList<int>{Qt::Key_Up} << TextSpot{0, 0} << "";
    }

    void keysMoveTheCursorAndShiftSelects() {
        QFETCH(QList<int>, keys);
        QFETCH(TextSpot, cursor);
        QFETCH(QString, selected);
        // A hundred rows are more than one view shows, so a page down is not cut short by the end
        // of the text.
        ShownView shown(rows(100));
        for (const int key : keys) {
            // Key codes are positive, which leaves the sign free to mean Shift.
            shown.press(Qt::Key(std::abs(key)), key < 0 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        if (cursor.line < 0) {  // one view's worth of lines down
            QVERIFY(shown.view.cursorSpot().line > 5);
            QCOMPARE(shown.view.firstLineShown(), 1);
        } else {
            QCOMPARE(shown.view.cursorSpot(), cursor);
        }
        QCOMPARE(shown.view.selectedText(), selected);
    }

    void selectAllCopiesEveryLineWhole() {
        TextList lines = rows(3);
        // Three times as long as the view lays out, so a copy taken from what is drawn would come
        // out short.
        const std::string longLine(LinesView::kMostColumnsShown * 3, 'x');
        lines.push_back(longLine);
        ShownView shown(lines);
        shown.press(Qt::Key_A, Qt::ControlModifier);
        shown.press(Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, shown.view.toPlainText());
        QVERIFY(copied.endsWith(quendal::qt::fromUtf8(longLine)));  // beyond what it shows
        QCOMPARE(shown.view.cursorSpot(), (TextSpot{3, LinesView::kMostColumnsShown * 3}));
    }

    void theMouseSelectsAndADoubleClickTakesAField() {
        ShownView shown(rows(10));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QWidget* viewport = shown.view.viewport();
        const QRect p2 = shown.view.characterRect({1, 2});   // "P2" on the second line
        const QRect end = shown.view.characterRect({2, 4});  // after "3\tP3" on the third
        // Half a character left of the centre is the left edge of the "P", so the selection starts
        // before that letter and not after it.
        QTest::mousePress(viewport, Qt::LeftButton, {}, p2.center() - QPoint(p2.width() / 2, 0));
        QTest::mouseMove(viewport, end.topLeft() + QPoint(0, end.height() / 2));
        QTest::mouseRelease(viewport, Qt::LeftButton, {},
                            end.topLeft() + QPoint(0, end.height() / 2));
        QCOMPARE(shown.view.selectedText(), QString("P2\t0.07\t0.08\t0.09\t1.25\n3\tP3"));
        // Column 6 of "5\tP5\t0.07" is the decimal point. Double clicking there has to take the
        // whole field between the tabs, where selecting by words could stop at the point.
        const QRect reading = shown.view.characterRect({4, 6});  // in "0.07" of the fifth line
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, reading.center());
        QCOMPARE(shown.view.selectedText(), QString("0.07"));
    }

    void theSameLinesKeepTheirPlaceOthersStartAtTheTop() {
        ShownView shown(rows(500));
        shown.press(Qt::Key_End, Qt::ControlModifier);
        shown.press(Qt::Key_Home, Qt::ShiftModifier);
        const qsizetype first = shown.view.firstLineShown();
        QVERIFY(first > 400);
        // A new list with equal contents: what counts is the text, not the object. The 501 rows
        // below begin with the same 500 lines and still count as another text, which drops both
        // the scroll position and the selection.
        shown.view.setLines(rows(500));
        QCOMPARE(shown.view.firstLineShown(), first);
        QCOMPARE(shown.view.selectedText(), QString("500\tP500\t0.07\t0.08\t0.09\t1.25"));
        shown.view.setLines(rows(501));
        QCOMPARE(shown.view.firstLineShown(), 0);
        QVERIFY(!shown.view.hasSelection());
    }

    // Nearly a million lines, as a 60 MB file holds: scrolled by lines, the last one reachable.
    void aHugeTextScrollsToItsLastLine() {
        const int count = 900000;
        ShownView shown(rows(count));
        QScrollBar* lines = shown.view.verticalScrollBar();
        // The scroll bar counts lines, and its maximum is the first line shown when the last one
        // is at the bottom: the count less what fits in the view, which is fewer than 40 lines.
        QVERIFY(lines->maximum() > count - 40 && lines->maximum() < count);
        shown.press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(shown.view.cursorSpot().line, count - 1);
        QCOMPARE(shown.view.firstLineShown(), lines->maximum());
        QVERIFY(shown.view.viewport()->rect().contains(shown.view.cursorRect()));
    }

    void aLineTooLongToLayOutShowsItsStartAndAnEllipsis() {
        const std::string longLine(LinesView::kMostColumnsShown + 10, 'y');
        ShownView shown(TextList{longLine});
        const QRect shownEnd = shown.view.characterRect({0, LinesView::kMostColumnsShown});
        const QRect pastIt = shown.view.characterRect({0, LinesView::kMostColumnsShown + 9});
        // Columns past the limit share the position of the limit, while characterCount() still
        // counts the 10 that are not drawn.
        QCOMPARE(pastIt.left(), shownEnd.left());  // laid out no further
        QCOMPARE(shown.view.characterCount(), LinesView::kMostColumnsShown + 10);
    }

    void screenReadersReadTheLinesCursorAndSelection() {
        ShownView shown(TextList{"CGATS.17", "BEGIN_DATA", "caf\xc3\xa9", "END_DATA"});
        // Built directly on the view, so the test needs no screen reader running.
        quendal::qt::LinesViewAccessible accessible(shown.view);
        QAccessibleTextInterface* text = accessible.textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(accessible.role(), QAccessible::EditableText);
        QVERIFY(accessible.state().readOnly && accessible.state().multiLine);
        // Offsets count QChars, with one for each line break between lines: 8 + 1 + 10 + 1 + 4 + 1
        // + 8 = 33. The "é" is two bytes in UTF-8 but one character here; counting bytes would
        // give 34.
        QCOMPARE(text->characterCount(), 33);
        QCOMPARE(text->text(0, text->characterCount()), shown.view.toPlainText());
        int start = 0;
        int end = 0;
        // The third line starts after 8 + 1 + 10 + 1 = 20 characters, and its 4 characters end at
        // 24, before the line break.
        QCOMPARE(text->textAtOffset(20, QAccessible::LineBoundary, &start, &end), QString("café"));
        QCOMPARE(start, 20);
        QCOMPARE(end, 24);
        // The first argument is the index of the selection, and the view has just one. Offsets 9
        // to 19 cover "BEGIN_DATA" without its line break, and the cursor ends up at the second
        // offset.
        text->setSelection(0, 9, 19);
        QCOMPARE(shown.view.selectedText(), QString("BEGIN_DATA"));
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(start, 9);
        QCOMPARE(end, 19);
        QCOMPARE(text->cursorPosition(), 19);
    }
};

QTEST_MAIN(LinesViewTest)
#include "lines_view_test.moc"
