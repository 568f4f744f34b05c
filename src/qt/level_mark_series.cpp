/*
 * Draws measured levels as circles over the curves chart. Each ink that has marks gets its own
 * series, and one further series without points stands for them all in the legend.
 */
#include "qt/level_mark_series.h"

#include <QPen>
#include <QScatterSeries>

#include "app/measured_level_marks.h"
#include "curves/ink_densities.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr qreal kLevelMarkSize = 9.0;
// QColor::darker divides the brightness by 1.7: a full 255 becomes 150.
constexpr int kOutlineDarker = 170;  // percent: yellow's outline must show on white paper
constexpr qreal kOutlineWidth = 1.0;

QScatterSeries* markSeries(const QString& name, const QColor& fill) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(kLevelMarkSize);
    series->setBrush(fill);
    series->setPen(QPen(fill.darker(kOutlineDarker), kOutlineWidth));
    return series;
}

}  // namespace

void addMeasuredLevelMarks(const CurvesChart& chart, const BuiltCurves& curves,
                           const std::function<QColor(std::string_view)>& inkColour) {
    const auto marks = measuredLevelMarks(curves);
    bool any = false;
    for (const Ink ink : kCurvesFileInks) {
        // An ink without marks adds no series, so with no marks at all the chart stays as it was.
        if (marks[ink].empty()) {
            continue;
        }
        any = true;
        QScatterSeries* series = markSeries(
            fromUtf8(inkWord(ink)) + fromUtf8(kMeasuredLevelsSuffix), inkColour(inkWord(ink)));
        for (const LevelMark& mark : marks[ink]) {
            series->append(mark.position, mark.density);
        }
        addChartSeries(chart, series, false);
    }
    if (any) {
        // Holds no points: it only supplies the shared legend entry, in a neutral key colour
        // rather than one ink's.
        addChartSeries(chart, markSeries(fromUtf8(kMeasuredLevelsKey), kLegendKeyColour), true);
    }
}

}  // namespace quendal::qt
