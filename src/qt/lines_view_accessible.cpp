/*
 * Answers a screen reader's calls about a LinesView by translating between its single text offsets
 * and the view's line and column spots. Offsets coming in pass through the view's spotAt, and
 * those going out through offsetOf and asOffset; rectangles and points also change between
 * viewport and screen coordinates. No text, cursor or selection is cached here, so answers reflect
 * the view as it is at the call.
 */
#include "qt/lines_view_accessible.h"

#include <algorithm>
#include <limits>

namespace quendal::qt {
namespace {

// Qt's accessibility counts in int; a text of up to 64 MB fits.
int asOffset(qsizetype offset) {
    // Clamps rather than wraps: 3,000,000,000 becomes 2,147,483,647, not a negative offset.
    return static_cast<int>(std::min<qsizetype>(offset, std::numeric_limits<int>::max()));
}

}  // namespace

LinesViewAccessible::LinesViewAccessible(LinesView& view)
    : QAccessibleWidget(&view, QAccessible::EditableText) {}

LinesView& LinesViewAccessible::view() const {
    // The cast holds because the constructor accepts nothing but a LinesView.
    return *static_cast<LinesView*>(widget());
}

void* LinesViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // With two base classes, the text interface sits at its own address inside the object. The
        // caller gets a bare void pointer, so the cast must adjust it here.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LinesViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// The offsets come out in text order whichever way the user selected: anchor 12 and cursor 5 give
// 5 and 12. Without a selection, or for an index other than 0, both are 0.
void LinesViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !view().hasSelection()) {
        return;
    }
    const qsizetype anchor = view().offsetOf(view().anchorSpot());
    const qsizetype cursor = view().offsetOf(view().cursorSpot());
    *startOffset = asOffset(std::min(anchor, cursor));
    *endOffset = asOffset(std::max(anchor, cursor));
}

int LinesViewAccessible::selectionCount() const {
    return view().hasSelection() ? 1 : 0;
}

// The view holds one selection, so adding one replaces what was selected.
void LinesViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LinesViewAccessible::removeSelection(int /*selectionIndex*/) {
    // Setting the cursor where it already stands, without selecting, brings the anchor to it and
    // so drops the selection.
    view().setCursorSpot(view().cursorSpot());
}

void LinesViewAccessible::setSelection(int /*selectionIndex*/, int startOffset, int endOffset) {
    // The order matters: the first call plants the anchor at the start, the second extends from
    // it, leaving the cursor at `endOffset`.
    view().setCursorSpot(view().spotAt(startOffset));
    view().setCursorSpot(view().spotAt(endOffset), true);
}

int LinesViewAccessible::cursorPosition() const {
    return asOffset(view().offsetOf(view().cursorSpot()));
}

void LinesViewAccessible::setCursorPosition(int position) {
    view().setCursorSpot(view().spotAt(position));
}

QString LinesViewAccessible::text(int startOffset, int endOffset) const {
    return view().textBetween(startOffset, endOffset);
}

QString LinesViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    const TextSpot spot = view().spotAt(offset);
    const qsizetype start = view().offsetOf({spot.line, 0});
    const qsizetype end = view().offsetOf(view().lineEnd(spot.line));
    *startOffset = asOffset(start);
    *endOffset = asOffset(end);
    return view().textBetween(start, end);
}

int LinesViewAccessible::characterCount() const {
    return asOffset(view().characterCount());
}

QRect LinesViewAccessible::characterRect(int offset) const {
    const QRect inView = view().characterRect(view().spotAt(offset));
    return QRect(view().viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

int LinesViewAccessible::offsetAtPoint(const QPoint& point) const {
    return asOffset(view().offsetOf(view().spotAtPoint(view().viewport()->mapFromGlobal(point))));
}

void LinesViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The start is shown last, so it stays in view when the whole range does not fit.
    view().showSpot(view().spotAt(endIndex));
    view().showSpot(view().spotAt(startIndex));
}

QString LinesViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

}  // namespace quendal::qt
