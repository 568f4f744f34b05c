/*
 * Shows lines of UTF-8 text that can be selected, copied and scrolled but not edited, laying lines
 * out as they are needed. A place in the text is a TextSpot, a line and a column in UTF-16 units,
 * or an offset into the lines joined by newlines; offsetOf and spotAt convert between them. Keys
 * and mouse events are turned into a spot and go through setCursorSpot, which clamps, scrolls,
 * repaints and notifies. The selection is what lies between anchor_ and cursor_. setLines keeps at
 * least one line in lines_, which the code that computes the last line relies on.
 */
#include "qt/lines_view.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace quendal::qt {
namespace {

// Around the text, as a text document keeps it.
constexpr int kMargin = 4;
constexpr QChar kEllipsis = QChar(0x2026);

// UTF-16 units of the UTF-8 `bytes`: one per character, two for those beyond the BMP.
qsizetype utf16Length(std::string_view bytes) {
    // Counts the bytes that start a character, and a four-byte start (0xF0 and up) once more: C3
    // A9 gives 1, F0 9F 98 80 gives 2. For well-formed UTF-8 this equals the length of the
    // converted QString without converting it.
    qsizetype units = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80 ? 1 : 0;
        units += byte >= 0xF0 ? 1 : 0;
    }
    return units;
}

// The bytes of `bytes` up to the character where `units` UTF-16 units are reached.
std::string_view unitsPrefix(std::string_view bytes, qsizetype units) {
    qsizetype counted = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte & 0xC0) != 0x80) {
            // Tested at the start of a character, so the cut never splits one. The result may pass
            // `units` by one: with 3 units, "ab" and a four-byte character count 4 and are kept
            // whole.
            if (counted >= units) {
                return bytes.substr(0, i);
            }
            counted += byte >= 0xF0 ? 2 : 1;
        }
    }
    return bytes;
}

QString fromUtf8(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool isWordCharacter(QChar c) {
    // Punctuation belongs to the word, so a double click on "12.5," takes all five characters.
    return !c.isSpace();
}

}  // namespace

LinesView::LinesView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Nothing can be typed here, so no input method is wanted; inputMethodQuery still answers
    // where the cursor is.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    updateScrollBars();
}

qsizetype LinesView::lineLength(qsizetype line) const {
    // Measures the whole line, including what shownText cuts off. `line` must be a valid index, as
    // it is not checked here.
    return utf16Length(lines_[static_cast<std::size_t>(line)]);
}

QString LinesView::wholeLine(qsizetype line) const {
    return fromUtf8(lines_[static_cast<std::size_t>(line)]);
}

QString LinesView::shownText(qsizetype line) const {
    const std::string_view bytes = lines_[static_cast<std::size_t>(line)];
    // The cut limits what has to be laid out and affects the display alone; copying goes through
    // wholeLine and gets the full text.
    const std::string_view shown = unitsPrefix(bytes, kMostColumnsShown);
    QString text = fromUtf8(shown);
    if (shown.size() < bytes.size()) {
        text += kEllipsis;
    }
    return text;
}

void LinesView::layOut(QTextLayout& layout) const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabStop_);
    layout.setTextOption(option);
    layout.setFont(font());
    layout.beginLayout();
    // One line is created and, with wrapping off and a very large width, holds the whole text.
    // Callers can therefore read lineAt(0).
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(std::numeric_limits<int>::max() / 4);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

qsizetype LinesView::shownColumn(TextSpot spot) const {
    // Columns past the cut are drawn where the ellipsis begins, though cursor_ and anchor_ keep
    // their real values.
    return std::min(spot.column, kMostColumnsShown);
}

int LinesView::lineHeight() const {
    // At least 1, because linesInView and spotAtPoint divide by it.
    return std::max(1, qCeil(QFontMetricsF(font()).lineSpacing()));
}

qsizetype LinesView::linesInView() const {
    // Counts lines that fit completely: a viewport 208 high with lines of 20 gives (208 - 8) / 20
    // = 10. The minimum of 1 keeps Page Up and Page Down moving in a tiny view.
    return std::max<qsizetype>(1, (viewport()->height() - 2 * kMargin) / lineHeight());
}

qsizetype LinesView::firstLineShown() const {
    // The vertical scroll bar counts lines while the horizontal one counts pixels.
    return verticalScrollBar()->value();
}

int LinesView::lineTop(qsizetype line) const {
    return kMargin + static_cast<int>(line - firstLineShown()) * lineHeight();
}

qreal LinesView::xOf(TextSpot spot) const {
    QTextLayout layout(shownText(spot.line));
    layOut(layout);
    return kMargin - horizontalScrollBar()->value() +
           layout.lineAt(0).cursorToX(static_cast<int>(shownColumn(spot)));
}

void LinesView::updateScrollBars() {
    const qsizetype lines = static_cast<qsizetype>(lines_.size());
    // The last position fills the view with the final lines: 100 lines with 10 in view give a
    // range of 0 to 90.
    verticalScrollBar()->setRange(0,
                                  static_cast<int>(std::max<qsizetype>(0, lines - linesInView())));
    verticalScrollBar()->setPageStep(static_cast<int>(linesInView()));
    verticalScrollBar()->setSingleStep(1);
    const int room = viewport()->width();
    horizontalScrollBar()->setRange(0, std::max(0, widest_ + 2 * kMargin - room));
    horizontalScrollBar()->setPageStep(room);
    horizontalScrollBar()->setSingleStep(
        std::max(1, qRound(QFontMetricsF(font()).averageCharWidth() * 2)));
}

void LinesView::setLines(const TextList& lines) {
    // Setting the same text again keeps the selection and scroll position and emits nothing. An
    // empty list is compared as the single empty line it is stored as.
    if (lines == lines_ || (lines.empty() && lines_ == TextList{std::string_view{}})) {
        return;
    }
    lines_ = lines.empty() ? TextList{std::string_view{}} : lines;
    // The cached offsets belong to the old lines; empty tells offsetOf to build them again.
    lineStarts_.clear();
    // The old spots may lie outside the new text, so they are reset before anything uses them.
    anchor_ = cursor_ = {};
    // The longest line is measured now; others widen the view as they come into sight.
    std::size_t longest = 0;
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        if (lines_[i].size() > lines_[longest].size()) {
            longest = i;
        }
    }
    QTextLayout layout(shownText(static_cast<qsizetype>(longest)));
    layOut(layout);
    widest_ = qCeil(layout.lineAt(0).naturalTextWidth());
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    notifyScreenReaders();
    emit selectionChanged();
}

QString LinesView::toPlainText() const {
    QStringList all;
    all.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string_view line : lines_) {
        all.append(fromUtf8(line));
    }
    // Joined as in textBetween, with no newline after the last line, so offsets from offsetOf
    // point into this text too.
    return all.join(QLatin1Char('\n'));
}

void LinesView::setTabStopDistance(qreal distance) {
    tabStop_ = distance;
    viewport()->update();
}

QString LinesView::selectedText() const {
    // Selecting backwards leaves cursor_ before anchor_, so the ends are put in order first.
    const TextSpot from = std::min(anchor_, cursor_);
    const TextSpot to = std::max(anchor_, cursor_);
    return textBetween(offsetOf(from), offsetOf(to));
}

void LinesView::selectAll() {
    const qsizetype last = static_cast<qsizetype>(lines_.size()) - 1;
    // The anchor is placed first; passing `true` then makes setCursorSpot leave it there.
    anchor_ = {};
    setCursorSpot({last, lineLength(last)}, true);
}

void LinesView::copy() const {
    // Without a selection the clipboard keeps what it holds.
    if (hasSelection()) {
        QApplication::clipboard()->setText(selectedText());
    }
}

QMenu* LinesView::createStandardContextMenu() {
    // Each call makes a new menu that stays until the view is destroyed unless the caller deletes
    // it earlier, as offerInContextMenu arranges.
    auto* menu = new QMenu(this);
    // The text after the tab is shown as the shortcut but binds no key; keyPressEvent handles the
    // keys themselves.
    QAction* copying =
        menu->addAction(tr("&Copy") + QLatin1Char('\t') +
                            QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
                        this, &LinesView::copy);
    copying->setEnabled(hasSelection());
    menu->addSeparator();
    menu->addAction(tr("Select All") + QLatin1Char('\t') +
                        QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText),
                    this, &LinesView::selectAll);
    return menu;
}

void LinesView::setCursorSpot(TextSpot spot, bool select) {
    const qsizetype last = static_cast<qsizetype>(lines_.size()) - 1;
    // The line is clamped before the column, because lineLength needs a valid index. Callers may
    // thus pass a spot outside the text: line -1 becomes 0, and column 40 on a line of 12 becomes
    // 12.
    spot.line = std::clamp<qsizetype>(spot.line, 0, last);
    spot.column = std::clamp<qsizetype>(spot.column, 0, lineLength(spot.line));
    // Taken before cursor_ moves, so that dropping a selection is signalled as well as making or
    // changing one. A plain cursor move emits nothing.
    const bool selectionBefore = hasSelection();
    cursor_ = spot;
    if (!select) {
        anchor_ = spot;
    }
    showSpot(cursor_);
    viewport()->update();
    if (selectionBefore || hasSelection()) {
        emit selectionChanged();
    }
    // offsetOf may have to walk the whole text, so this is done only when a screen reader is
    // listening.
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, static_cast<int>(offsetOf(cursor_)));
        QAccessible::updateAccessibility(&moved);
    }
}

TextSpot LinesView::lineEnd(qsizetype line) const {
    return {line, lineLength(line)};
}

void LinesView::showSpot(TextSpot spot) {
    const qsizetype first = firstLineShown();
    if (spot.line < first) {
        verticalScrollBar()->setValue(static_cast<int>(spot.line));
    } else if (spot.line >= first + linesInView()) {
        verticalScrollBar()->setValue(static_cast<int>(spot.line - linesInView() + 1));
    }
    const qreal x = xOf(spot);
    if (x < kMargin) {
        // Brings the spot to the left margin: at scroll 100 and x = -30 the new value is 100 - 30
        // - 4 = 66, which moves x to 4.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qFloor(x) - kMargin);
    } else if (x > viewport()->width() - kMargin) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qCeil(x) -
                                        viewport()->width() + kMargin);
    }
}

QRect LinesView::cursorRect() const {
    return {qFloor(xOf(cursor_)), lineTop(cursor_.line), 1, lineHeight()};
}

QRect LinesView::characterRect(TextSpot spot) const {
    const int left = qFloor(xOf(spot));
    // Past the cut both edges fall on the same x, so the width is held at 1 or more.
    const int right = qCeil(xOf({spot.line, spot.column + 1}));
    return {left, lineTop(spot.line), std::max(1, right - left), lineHeight()};
}

QVariant LinesView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle) {
        return cursorRect();
    }
    return QAbstractScrollArea::inputMethodQuery(query);
}

TextSpot LinesView::spotAtPoint(QPoint point) const {
    const qsizetype last = static_cast<qsizetype>(lines_.size()) - 1;
    // A point above or below the view gives a line outside it: with y = -30 and a height of 20,
    // -34 / 20 is -1, one line above the first. Dragging out of the view therefore scrolls, since
    // setCursorSpot brings that line into sight.
    const qsizetype line =
        std::clamp<qsizetype>(firstLineShown() + (point.y() - kMargin) / lineHeight(), 0, last);
    QTextLayout layout(shownText(line));
    layOut(layout);
    const qreal x = point.x() - kMargin + horizontalScrollBar()->value();
    // The layout holds the shown text, so a click beyond a cut line lands by the ellipsis, not at
    // the real end; the End key goes there.
    const qsizetype column = layout.lineAt(0).xToCursor(x);
    return {line, std::min(column, lineLength(line))};
}

void LinesView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const TextSpot from = std::min(anchor_, cursor_);
    const TextSpot to = std::max(anchor_, cursor_);
    QTextCharFormat selected;
    selected.setBackground(
        palette().brush(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    selected.setForeground(palette().brush(hasFocus() ? QPalette::Active : QPalette::Inactive,
                                           QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));
    const qsizetype first = firstLineShown();
    // One line more than fits completely, to paint the one partly visible at the bottom.
    const qsizetype end =
        std::min(static_cast<qsizetype>(lines_.size()), first + linesInView() + 1);
    int widest = widest_;
    for (qsizetype line = first; line < end; ++line) {
        QTextLayout layout(shownText(line));
        layOut(layout);
        widest = std::max(widest, qCeil(layout.lineAt(0).naturalTextWidth()));
        QList<QTextLayout::FormatRange> selections;
        if (from.line <= line && line <= to.line && from != to) {
            const qsizetype start = line == from.line ? shownColumn(from) : 0;
            const qsizetype stop = line == to.line ? shownColumn(to) : layout.text().size();
            selections.append({static_cast<int>(start), static_cast<int>(stop - start), selected});
        }
        const QPointF origin(kMargin - horizontalScrollBar()->value(), lineTop(line));
        layout.draw(&painter, origin, selections);
        if (line == cursor_.line && hasFocus()) {
            layout.drawCursor(&painter, origin, static_cast<int>(shownColumn(cursor_)));
        }
    }
    // widest_ only grows here, so a repaint caused by the new range finds nothing further to
    // widen. setLines measures afresh.
    if (widest > widest_) {
        widest_ = widest;
        updateScrollBars();
    }
}

void LinesView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // Vertical steps are lines, not pixels, so the view is repainted instead of being shifted by
    // the given distances.
    viewport()->update();
}

void LinesView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void LinesView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateScrollBars();
        viewport()->update();
    }
}

bool LinesView::moveCursor(QKeyEvent& event) {
    const qsizetype last = static_cast<qsizetype>(lines_.size()) - 1;
    const bool whole = event.modifiers().testFlag(Qt::ControlModifier);
    TextSpot to = cursor_;
    QTextLayout layout(shownText(to.line));
    layOut(layout);
    // The layout covers the shown part. Within it Left and Right step over whole characters as the
    // layout sees them; beyond it they move one UTF-16 unit at a time.
    const bool shown = to.column < kMostColumnsShown;
    switch (event.key()) {
        case Qt::Key_Left:
            if (to.column > 0) {
                to.column = shown ? layout.previousCursorPosition(static_cast<int>(to.column))
                                  : to.column - 1;
            } else if (to.line > 0) {
                --to.line;
                to.column = lineLength(to.line);
            }
            break;
        case Qt::Key_Right:
            if (to.column < lineLength(to.line)) {
                to.column =
                    shown ? layout.nextCursorPosition(static_cast<int>(to.column)) : to.column + 1;
            } else if (to.line < last) {
                to = {to.line + 1, 0};
            }
            break;
        case Qt::Key_Up:
            // The line may leave the text here and in the next three cases; setCursorSpot brings
            // it back into range.
            --to.line;
            break;
        case Qt::Key_Down:
            ++to.line;
            break;
        case Qt::Key_PageUp:
            to.line -= linesInView();
            break;
        case Qt::Key_PageDown:
            to.line += linesInView();
            break;
        case Qt::Key_Home:
            to = {whole ? 0 : to.line, 0};
            break;
        case Qt::Key_End:
            to.line = whole ? last : to.line;
            to.column = lineLength(std::clamp<qsizetype>(to.line, 0, last));
            break;
        default:
            // Tells keyPressEvent that the key moves no cursor and belongs to the base class.
            return false;
    }
    setCursorSpot(to, event.modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

void LinesView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (!moveCursor(*event)) {
        // Returns without accepting, so the base class decides whether the key goes on to the
        // parent widget.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LinesView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A plain press puts anchor_ and cursor_ on one spot, from which a drag then selects; with
        // Shift the old anchor stays and the selection is extended.
        setCursorSpot(spotAtPoint(event->position().toPoint()),
                      event->modifiers().testFlag(Qt::ShiftModifier));
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void LinesView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
        setCursorSpot(spotAtPoint(event->position().toPoint()), true);
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

// A double click selects the word under it: the characters between blanks and tabs.
void LinesView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const TextSpot at = spotAtPoint(event->position().toPoint());
    const QString text = shownText(at.line);
    qsizetype start = std::min(at.column, text.size());
    qsizetype stop = start;
    // In "Red 0.35 1.2" a double click at column 5 moves start to 4 and stop to 8, selecting
    // "0.35". Between two blanks neither moves and nothing is selected.
    while (start > 0 && isWordCharacter(text[start - 1])) {
        --start;
    }
    while (stop < text.size() && isWordCharacter(text[stop])) {
        ++stop;
    }
    anchor_ = {at.line, start};
    setCursorSpot({at.line, stop}, true);
}

void LinesView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The selection colours and the cursor depend on focus, so they are painted again;
    // focusOutEvent does the same.
    viewport()->update();
}

void LinesView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void LinesView::notifyScreenReaders() {
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
        // Offset 0 matches the spots setLines has just reset.
        QAccessibleTextCursorEvent moved(this, 0);
        QAccessible::updateAccessibility(&moved);
    }
}

qsizetype LinesView::offsetOf(TextSpot spot) const {
    if (lineStarts_.empty()) {
        lineStarts_.reserve(lines_.size());
        qsizetype start = 0;
        for (const std::string_view line : lines_) {
            lineStarts_.push_back(start);
            start += utf16Length(line) + 1;
        }
    }
    return lineStarts_[static_cast<std::size_t>(spot.line)] + spot.column;
}

qsizetype LinesView::characterCount() const {
    const qsizetype last = static_cast<qsizetype>(lines_.size()) - 1;
    return offsetOf({last, lineLength(last)});
}

TextSpot LinesView::spotAt(qsizetype offset) const {
    // This must come before the search: characterCount goes through offsetOf, which fills
    // lineStarts_ if it is still empty.
    offset = std::clamp<qsizetype>(offset, 0, characterCount());
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const qsizetype line = (after - lineStarts_.begin()) - 1;
    return {line, offset - lineStarts_[static_cast<std::size_t>(line)]};
}

QString LinesView::textBetween(qsizetype from, qsizetype to) const {
    // The offsets may come in either order, and spotAt clamps them to the text.
    const TextSpot start = spotAt(std::min(from, to));
    const TextSpot stop = spotAt(std::max(from, to));
    QString text;
    // For "ab", "" and "cde", offsets 1 to 5 collect "b", an empty line and "c", with a newline
    // after each of the first two.
    for (qsizetype line = start.line; line <= stop.line; ++line) {
        const QString whole = wholeLine(line);
        const qsizetype begin = line == start.line ? start.column : 0;
        const qsizetype end = line == stop.line ? stop.column : whole.size();
        text += whole.mid(begin, end - begin);
        if (line != stop.line) {
            text += QLatin1Char('\n');
        }
    }
    return text;
}

}  // namespace quendal::qt
