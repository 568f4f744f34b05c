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
    for (const Ink ink : kCurvesFileInks) {
        if (marks[ink].empty()) {
            continue;
        }
        auto* series = new QScatterSeries;
        series->setName(fromUtf8(inkWord(ink)) + fromUtf8(kMeasuredLevelsSuffix));
        series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        series->setMarkerSize(kLevelMarkSize);
        series->setColor(Qt::white);
        series->setBorderColor(inkColour(inkWord(ink)));
        for (const LevelMark& mark : marks[ink]) {
            series->append(mark.position, mark.density);
        }
        chart.addSeries(series);
        series->attachAxis(&coverageAxis);
        series->attachAxis(&densityAxis);
    }
}

}  // namespace quendal::qt
