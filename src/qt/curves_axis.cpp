/*
 * Puts a core axis scale on a Qt axis; only the range is widened.
 */
#include "qt/curves_axis.h"

#include <QString>
#include <QValueAxis>

namespace quendal::qt {

void applyAxisScale(QValueAxis& axis, const AxisScale& scale) {
    const AxisRange range = axisRange(scale);
    axis.setRange(range.low, range.high);
    axis.setTickType(QValueAxis::TicksDynamic);
    // Ticks count from 0, not from the widened low end, so they stay on round values.
    axis.setTickAnchor(0.0);
    axis.setTickInterval(scale.step);
    axis.setLabelFormat(QStringLiteral("%.") + QString::number(tickDecimals(scale)) +
                        QStringLiteral("f"));
}

}  // namespace quendal::qt
