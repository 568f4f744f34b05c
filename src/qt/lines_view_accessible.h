#pragma once

#include <QAccessibleWidget>

#include "qt/lines_view.h"

namespace quendal::qt {

/// What a screen reader is told of a LinesView: a read-only, multi-line text whose characters,
/// lines, cursor and selection it can read, as of any text area.
class LinesViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LinesViewAccessible(LinesView& view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    /// A line is cut out of its own line alone; other boundaries as Qt finds them.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    LinesView& view() const;
};

}  // namespace quendal::qt
