#include "qt/anchoring.h"

#include <algorithm>

namespace quendal::qt {
namespace {

struct Span {
    int start;
    int length;
};

// One axis: `grow` is how much the client area grew along it.
Span anchoredSpan(Span design, bool nearEdge, bool farEdge, int grow) {
    if (nearEdge && farEdge) {
        return {design.start, std::max(0, design.length + grow)};
    }
    if (farEdge) {
        return {design.start + grow, design.length};
    }
    // Held by the near edge, or by neither: a control anchored to no edge keeps its place too.
    return design;
}

}  // namespace

QRect anchoredGeometry(const QRect& design, Anchors anchors, QSize designClient, QSize client) {
    const Span x = anchoredSpan({design.x(), design.width()}, anchors.left, anchors.right,
                                client.width() - designClient.width());
    const Span y = anchoredSpan({design.y(), design.height()}, anchors.top, anchors.bottom,
                                client.height() - designClient.height());
    return {x.start, y.start, x.length, y.length};
}

}  // namespace quendal::qt
