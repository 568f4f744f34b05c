#include "qt/level_mark_series.h"

#include <QChart>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include "app/measured_level_marks.h"
#include "curves/ink_densities.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr qreal kLevelMarkSize = 9.0;

}  // namespace

void addMeasuredLevelMarks(QChart& chart, QValueAxis& coverageAxis, QValueAxis& densityAxis,
                           const BuiltCurves& curves,
                           const std::function<QColor(std::string_view)>& inkColour) {
    const auto marks = measuredLevelMarks(curves);
    const auto ramps = rampsInFileOrder(curves.asBuilt);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i].empty()) {
            continue;
        }
        auto* series = new QScatterSeries;
        series->setName(fromUtf8(ramps[i].ink) + fromUtf8(kMeasuredLevelsSuffix));
        series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        series->setMarkerSize(kLevelMarkSize);
        series->setColor(Qt::white);
        series->setBorderColor(inkColour(ramps[i].ink));
        for (const LevelMark& mark : marks[i]) {
            series->append(mark.position, mark.density);
        }
        chart.addSeries(series);
        series->attachAxis(&coverageAxis);
        series->attachAxis(&densityAxis);
    }
}

}  // namespace quendal::qt
