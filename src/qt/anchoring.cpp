#include "qt/anchoring.h"

namespace quendal::qt {

QRect anchoredGeometry(const QRect& design, Anchors anchors, QSize designClient, QSize client) {
    const AnchoredSpan x = anchoredSpan(design.x(), design.width(), anchors.left, anchors.right,
                                        anchors.widthShare, client.width() - designClient.width());
    // Down the window, one control takes all the height it gains: the text areas.
    const AnchoredSpan y = anchoredSpan(design.y(), design.height(), anchors.top, anchors.bottom,
                                        anchors.top && anchors.bottom ? 1.0 : 0.0,
                                        client.height() - designClient.height());
    return {x.start, y.start, x.length, y.length};
}

}  // namespace quendal::qt
