#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <compare>
#include <vector>

#include "text/text_list.h"

class QMenu;
class QTextLayout;

namespace quendal::qt {

/// A place in the text: a line, and a character of it, counted as Qt counts them (UTF-16
/// units).
struct TextSpot {
    qsizetype line = 0;
    qsizetype column = 0;

    auto operator<=>(const TextSpot&) const = default;
};

/// A read-only view of text lines that lays out only the lines it shows, so that a file of any
/// size up to the read limit shows at once and costs little beyond its lines: a text document
/// would lay out every line of a 60 MB file before the window could paint again, in many times
/// its size. No line wraps; tabs stop where set. The keyboard and the mouse move the cursor and
/// select as in a read-only text editor; Ctrl+C copies, Ctrl+A selects all.
class LinesView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit LinesView(QWidget* parent = nullptr);

    /// Shows `lines`. Unchanged lines keep the place shown and the selection; others start at
    /// the top, nothing selected.
    void setLines(const TextList& lines);
    const TextList& lines() const { return lines_; }
    /// The lines joined by line feeds, as a text editor holds them.
    QString toPlainText() const;

    void setTabStopDistance(qreal distance);
    qreal tabStopDistance() const { return tabStop_; }

    bool hasSelection() const { return anchor_ != cursor_; }
    QString selectedText() const;
    void selectAll();
    /// Puts the selected text on the clipboard.
    void copy() const;
    /// Copy and Select All, as a text editor's own menu offers them; the caller owns the menu.
    QMenu* createStandardContextMenu();

    TextSpot cursorSpot() const { return cursor_; }
    /// Where the selection started: the cursor's other end.
    TextSpot anchorSpot() const { return anchor_; }
    /// Moves the cursor to `spot` (kept inside the text), selecting from the anchor when
    /// `select`, and scrolls it into view.
    void setCursorSpot(TextSpot spot, bool select = false);
    /// Where the cursor is drawn, in the viewport.
    QRect cursorRect() const;
    /// The first line in view.
    qsizetype firstLineShown() const;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /// A line longer than this shows this many characters and an ellipsis: laying out a line of
    /// megabytes would hold up every paint. Copy still takes the whole line.
    static constexpr qsizetype kMostColumnsShown = 20000;

    // The text as one string, the lines joined by line feeds, for screen readers.
    qsizetype characterCount() const;
    qsizetype offsetOf(TextSpot spot) const;
    TextSpot spotAt(qsizetype offset) const;
    QString textBetween(qsizetype from, qsizetype to) const;
    /// Where the character at `spot` is drawn, in the viewport.
    QRect characterRect(TextSpot spot) const;
    /// The spot nearest `point` of the viewport.
    TextSpot spotAtPoint(QPoint point) const;
    /// The end of line `line`.
    TextSpot lineEnd(qsizetype line) const;
    /// Scrolls so that `spot` is in view; the cursor stays where it is.
    void showSpot(TextSpot spot);

  signals:
    void selectionChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    /// The vertical scroll bar counts lines, not pixels: the view is painted anew.
    void scrollContentsBy(int dx, int dy) override;

  private:
    /// Line `line` as shown: at most kMostColumnsShown characters, then an ellipsis.
    QString shownText(qsizetype line) const;
    /// The line's length in UTF-16 units, without building it.
    qsizetype lineLength(qsizetype line) const;
    QString wholeLine(qsizetype line) const;
    void layOut(QTextLayout& layout) const;
    qsizetype shownColumn(TextSpot spot) const;
    qreal xOf(TextSpot spot) const;
    int lineHeight() const;
    int lineTop(qsizetype line) const;
    qsizetype linesInView() const;
    void updateScrollBars();
    bool moveCursor(QKeyEvent& event);
    void notifyScreenReaders();

    TextList lines_{std::string_view{}};  // never empty: no text is one empty line
    qreal tabStop_ = 80.0;
    TextSpot anchor_;
    TextSpot cursor_;
    int widest_ = 0;  // of the lines laid out so far, with the longest one's estimate
    mutable std::vector<qsizetype> lineStarts_;  // offsets of the lines, made when first asked
};

}  // namespace quendal::qt
