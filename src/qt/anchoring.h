#pragma once

#include <QRect>
#include <QSize>

#include "app/control_table.h"

namespace quendal::qt {

/// Where a control placed at `design` in a client area of `designClient` belongs when the client
/// area is `client`: it keeps its distance to every anchored edge, stretching when anchored to
/// both opposite edges. A control squeezed below nothing keeps a size of zero.
QRect anchoredGeometry(const QRect& design, Anchors anchors, QSize designClient, QSize client);

}  // namespace quendal::qt
