#include "qt/curves_axis.h"

#include <QString>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace quendal::qt {
namespace {

// Of the span, the room left beyond each end: a marker of the largest size stays whole down to
// a plot of 150 pixels.
constexpr double kEndRoom = 0.04;
// Below this, a computed top counts as the step multiple it was meant to be.
constexpr double kRoundingSlack = 1e-9;

QString labelFormat(double step) {
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f");
}

}  // namespace

AxisScale roundAxisScale(double highest, int mostSteps) {
    if (!(highest > 0.0) || !std::isfinite(highest) || mostSteps < 1) {
        return {};
    }
    // The finest round step first: from the power of ten just below highest / mostSteps.
    double decade = std::pow(10.0, std::floor(std::log10(highest / mostSteps)));
    for (;;) {
        for (const double multiple : std::array{1.0, 2.0, 5.0}) {
            const double step = multiple * decade;
            const double steps = std::ceil(highest / step - kRoundingSlack);
            if (steps <= mostSteps) {
                return {steps * step, step};
            }
        }
        decade *= 10.0;
    }
}

std::vector<double> tickValues(const AxisScale& scale) {
    std::vector<double> ticks;
    const auto count = static_cast<int>(std::lround(scale.top / scale.step));
    for (int i = 0; i <= count; ++i) {
        ticks.push_back(i * scale.step);
    }
    return ticks;
}

void applyAxisScale(QValueAxis& axis, const AxisScale& scale) {
    const double room = scale.top * kEndRoom;
    axis.setRange(-room, scale.top + room);
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0.0);
    axis.setTickInterval(scale.step);
    axis.setLabelFormat(labelFormat(scale.step));
}

}  // namespace quendal::qt
