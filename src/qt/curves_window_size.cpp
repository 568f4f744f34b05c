/*
 * Fits a window to its screen: 800x600 wanted on 640x480 gives 624x432.
 */
#include "qt/curves_window_size.h"

namespace quendal::qt {

QSize firstWindowSize(QSize wanted, QSize least, const QRect& available) {
    // Stays at least 1x1 when the screen is smaller than the frame.
    const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(1, 1));
    return wanted.expandedTo(least).boundedTo(room);
}

}  // namespace quendal::qt
