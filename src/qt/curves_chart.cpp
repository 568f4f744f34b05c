#include "qt/curves_chart.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/level_mark_series.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr int kCoverageTicks = 11;    // every tenth of full coverage
constexpr double kDensityGrid = 0.5;  // the density axis ends on the next half above the top
constexpr qreal kLineWidth = 2.0;
constexpr qreal kMarkerSize = 5.0;
constexpr int kEarlierAlpha = 150;  // earlier ramps sit behind the current ones

constexpr char kCoverageTitle[] = "Coverage fraction";
constexpr char kDensityTitle[] = "Density";
constexpr char kMeasuredSuffix[] = " (measured)";
constexpr char kEarlierSuffix[] = " (earlier)";

double densityAxisTop(const BuiltCurves& curves, const BuiltCurves* earlier) {
    double top = 0.0;
    std::vector<const InkDensities*> all = {&curves.measured, &curves.asBuilt};
    if (earlier != nullptr) {
        all.push_back(&earlier->asBuilt);
    }
    for (const InkDensities* inks : all) {
        for (const DensityList& ramp : inks->values) {
            for (const double density : ramp) {
                top = std::max(top, density);
            }
        }
    }
    return std::max(kDensityGrid, std::ceil(top / kDensityGrid) * kDensityGrid);
}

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

void addSeries(const CurvesChart& chart, QLineSeries* series) {
    chart.chart->addSeries(series);
    series->attachAxis(chart.coverage);
    series->attachAxis(chart.density);
}

}  // namespace

QColor inkColour(std::string_view ink) {
    // Print colours, darkened where the pure ink would vanish on white.
    if (ink == "cyan") {
        return {0, 160, 227};
    }
    if (ink == "magenta") {
        return {214, 0, 122};
    }
    if (ink == "yellow") {
        return {222, 180, 0};
    }
    return Qt::black;
}

CurvesChart createCurvesChart() {
    CurvesChart made{new QChart, new QValueAxis, new QValueAxis};
    made.coverage->setTitleText(fromUtf8(kCoverageTitle));
    made.coverage->setRange(0.0, 1.0);
    made.coverage->setTickCount(kCoverageTicks);
    made.coverage->setLabelFormat(QStringLiteral("%.1f"));
    made.density->setTitleText(fromUtf8(kDensityTitle));
    made.density->setRange(0.0, kDensityGrid);
    made.chart->addAxis(made.coverage, Qt::AlignBottom);
    made.chart->addAxis(made.density, Qt::AlignLeft);
    made.chart->legend()->setVisible(true);
    made.chart->legend()->setAlignment(Qt::AlignBottom);
    return made;
}

void clearRamps(const CurvesChart& chart) {
    chart.chart->removeAllSeries();
    chart.density->setRange(0.0, kDensityGrid);
}

void drawRamps(const CurvesChart& chart, const BuiltCurves& curves, const BuiltCurves* earlier) {
    clearRamps(chart);
    for (const Ink ink : kCurvesFileInks) {
        const QString name = fromUtf8(inkWord(ink));
        const QColor colour = inkColour(inkWord(ink));
        addSeries(chart, rampSeries(name, curves.ladder, curves.asBuilt[ink],
                                    QPen(colour, kLineWidth, Qt::SolidLine), true));
        // Where auto-correction moved a ramp, the readings it started from stay in sight.
        if (curves.measured[ink] != curves.asBuilt[ink]) {
            addSeries(chart, rampSeries(name + kMeasuredSuffix, curves.ladder, curves.measured[ink],
                                        QPen(colour, kLineWidth, Qt::DashLine), true));
        }
    }
    if (earlier != nullptr) {
        for (const Ink ink : kCurvesFileInks) {
            QColor paler = inkColour(inkWord(ink));
            paler.setAlpha(kEarlierAlpha);
            addSeries(chart, rampSeries(fromUtf8(inkWord(ink)) + kEarlierSuffix, earlier->ladder,
                                        earlier->asBuilt[ink],
                                        QPen(paler, kLineWidth, Qt::DashLine), false));
        }
    }
    addMeasuredLevelMarks(*chart.chart, *chart.coverage, *chart.density, curves, inkColour);
    chart.density->setRange(0.0, densityAxisTop(curves, earlier));
}

}  // namespace quendal::qt
