#pragma once

#include <QRect>
#include <QSize>

namespace quendal::qt {

/// Room kept around a window's client area for the frame the window manager adds.
inline constexpr QSize kFrameAllowance{16, 48};

/// A window's first client size: `wanted`, no smaller than `least`, and shrunk where needed so
/// that it and its frame fit `available` (a screen's area free of panels, in the same
/// device-independent pixels, so at any scale factor). A screen smaller than `least` wins.
QSize firstWindowSize(QSize wanted, QSize least, const QRect& available);

}  // namespace quendal::qt
