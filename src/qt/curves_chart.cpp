#include "qt/curves_chart.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <string>
#include <vector>

#include "qt/curves_axis.h"
#include "qt/level_mark_series.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr qreal kLineWidth = 2.0;
constexpr qreal kMarkerSize = 5.0;
constexpr qreal kPlotLeastWidth = 300.0;  // with the density axis's labels and title
// Qt Charts gives a legend beside the plot at most 1 - 0.618 of the width inside the margins.
constexpr qreal kLegendShare = 0.38;

constexpr char kMeasuredSuffix[] = " (measured)";
constexpr char kEarlierSuffix[] = " (earlier)";

QLineSeries* rampSeries(const QString& name, const std::vector<LadderStep>& ladder,
                        const DensityList& densities, const QPen& pen, bool points) {
    auto* series = new QLineSeries;
    series->setName(name);
    for (std::size_t p = 0; p < ladder.size() && p < densities.size(); ++p) {
        series->append(static_cast<qreal>(ladder[p].hexPercent), densities[p]);
    }
    series->setPointsVisible(points);
    series->setMarkerSize(kMarkerSize);
    series->setPen(pen);
    return series;
}

QPen keyPen(Qt::PenStyle style, int alpha = 255) {
    QColor grey = kLegendKeyColour;
    grey.setAlpha(alpha);
    return {grey, kLineWidth, style};
}

}  // namespace

void addChartSeries(const CurvesChart& chart, QAbstractSeries* series, bool inLegend) {
    chart.chart->addSeries(series);
    series->attachAxis(chart.coverage);
    series->attachAxis(chart.density);
    for (QLegendMarker* marker : chart.chart->legend()->markers(series)) {
        marker->setVisible(inLegend);
    }
}

QColor inkColour(std::string_view ink) {
    for (const Ink one : kCurvesFileInks) {
        if (inkWord(one) == ink) {
            const Rgb rgb = inkRgb(one);
            return {rgb.red, rgb.green, rgb.blue};
        }
    }
    return Qt::black;
}

namespace {

// A locale whose numbers carry `decimalSeparator`, for the axes' labels: the C locale's full
// stop, the system's own where it has that separator, else a comma locale's.
QLocale numberLocale(const std::string& decimalSeparator) {
    const QString separator = fromUtf8(decimalSeparator);
    if (separator == QStringLiteral(".")) {
        return QLocale::c();
    }
    const QLocale system = QLocale::system();
    if (system.decimalPoint() == separator) {
        return system;
    }
    return QLocale(QLocale::German);
}

}  // namespace

CurvesChart createCurvesChart(const std::string& decimalSeparator) {
    CurvesChart made{new QChart, new QValueAxis, new QValueAxis};
    made.chart->setLocalizeNumbers(true);
    made.chart->setLocale(numberLocale(decimalSeparator));
    made.coverage->setTitleText(fromUtf8(kCoverageAxisTitle));
    applyAxisScale(*made.coverage, coverageAxisScale());
    made.density->setTitleText(fromUtf8(kDensityAxisTitle));
    applyAxisScale(*made.density, densityAxisScale(nullptr, nullptr));
    made.chart->addAxis(made.coverage, Qt::AlignBottom);
    made.chart->addAxis(made.density, Qt::AlignLeft);
    made.chart->legend()->setVisible(true);
    // Beside the plot, where each entry takes its own line: a row under it would shorten the
    // entries' texts once they no longer fit across.
    made.chart->legend()->setAlignment(Qt::AlignRight);
    made.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return made;
}

void clearRamps(const CurvesChart& chart) {
    chart.chart->removeAllSeries();
    applyAxisScale(*chart.density, densityAxisScale(nullptr, nullptr));
}

namespace {

bool hasLegendKey(const CurvesChartModel& model, RampLineKind kind) {
    return std::any_of(model.legend.begin(), model.legend.end(), [kind](const LegendEntry& entry) {
        return !entry.levelMarks && entry.kind == kind && entry.colour == kLegendKeyRgb;
    });
}

QLineSeries* lineSeries(const RampLine& line) {
    QColor colour = inkColour(inkWord(line.ink));
    QString name = fromUtf8(inkWord(line.ink));
    Qt::PenStyle style = Qt::SolidLine;
    if (line.kind == RampLineKind::Measured) {
        name += kMeasuredSuffix;
        style = Qt::DashLine;
    } else if (line.kind == RampLineKind::Earlier) {
        name += kEarlierSuffix;
        style = Qt::DashLine;
        colour.setAlpha(kEarlierAlpha);
    }
    auto* series = new QLineSeries;
    series->setName(name);
    for (const ChartPoint& point : line.points) {
        series->append(point.coverage, point.density);
    }
    series->setPointsVisible(line.kind != RampLineKind::Earlier);
    series->setMarkerSize(kMarkerSize);
    series->setPen(QPen(colour, kLineWidth, style));
    return series;
}

// The model's lines in its order, the legend's key for measured lines after the current ramps
// and the one for earlier ramps after those.
void drawModelLines(const CurvesChart& chart, const CurvesChartModel& model) {
    bool measuredKeyShown = !hasLegendKey(model, RampLineKind::Measured);
    const auto showMeasuredKey = [&] {
        if (!measuredKeyShown) {
            measuredKeyShown = true;
            addChartSeries(
                chart, rampSeries(fromUtf8(kMeasuredLineKey), {}, {}, keyPen(Qt::DashLine), true),
                true);
        }
    };
    for (const RampLine& line : model.lines) {
        if (line.kind == RampLineKind::Earlier) {
            showMeasuredKey();
        }
        addChartSeries(chart, lineSeries(line), line.kind == RampLineKind::Built);
    }
    showMeasuredKey();
    if (hasLegendKey(model, RampLineKind::Earlier)) {
        addChartSeries(chart,
                       rampSeries(fromUtf8(kEarlierLineKey), {}, {},
                                  keyPen(Qt::DashLine, kEarlierAlpha), false),
                       true);
    }
}

// Where each ink stops rising: a dotted line from its ramp down to the coverage axis, in the
// ink's colour, with one legend key for all.
void drawStops(const CurvesChart& chart, const CurvesChartModel& model) {
    bool any = false;
    for (const Ink ink : kCurvesFileInks) {
        if (const std::optional<ChartPoint>& stop = model.stops[ink]) {
            auto* series = new QLineSeries;
            series->setName(fromUtf8(inkWord(ink)) + QStringLiteral(" stops"));
            series->append(stop->coverage, 0.0);
            series->append(stop->coverage, stop->density);
            series->setPen(QPen(inkColour(inkWord(ink)), kLineWidth, Qt::DotLine));
            addChartSeries(chart, series, false);
            any = true;
        }
    }
    if (any) {
        addChartSeries(chart, rampSeries(fromUtf8(kStopsKey), {}, {}, keyPen(Qt::DotLine), false),
                       true);
    }
}

}  // namespace

void drawRamps(const CurvesChart& chart, const BuiltCurves& curves, const BuiltCurves* earlier) {
    clearRamps(chart);
    const CurvesChartModel model = curvesChartModel(curves, earlier);
    drawModelLines(chart, model);
    drawStops(chart, model);
    addMeasuredLevelMarks(chart, curves, inkColour);
    applyAxisScale(*chart.density, model.density);
}

qreal leastChartWidth(const CurvesChart& chart) {
    const QLegend& legend = *chart.chart->legend();
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
    chart.chart->getContentsMargins(&left, &top, &right, &bottom);
    const QMargins around = chart.chart->margins();
    const qreal entries = legend.effectiveSizeHint(Qt::PreferredSize).width();
    return std::max(kPlotLeastWidth + entries, entries / kLegendShare) + left + right +
           around.left() + around.right();
}

}  // namespace quendal::qt
