#include "qt/curves_window.h"

#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QPen>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "output/ramp_report_text.h"
#include "qt/level_mark_series.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 620;
// The report opens with room for its table and the first steps that do not rise: title, column
// heads, four inks, the steps' heading and column heads, three steps.
constexpr int kReportLinesShown = 11;
constexpr int kCoverageTicks = 11;    // every tenth of full coverage
constexpr double kDensityGrid = 0.5;  // the density axis ends on the next half above the top
constexpr qreal kLineWidth = 2.0;
constexpr qreal kMarkerSize = 5.0;

constexpr char kCoverageTitle[] = "Coverage fraction";
constexpr char kDensityTitle[] = "Density";
constexpr char kMeasuredSuffix[] = " (measured)";
constexpr char kNoCurvesYet[] = "Build a Quendal file to see its curves and ramp report here.";

// Print colours, darkened where the pure ink would vanish on white.
QColor inkColour(std::string_view ink) {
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

double densityAxisTop(const BuiltCurves& curves) {
    double top = 0.0;
    for (const InkDensities* inks : {&curves.measured, &curves.asBuilt}) {
        for (const auto& [ink, densities] : rampsInFileOrder(*inks)) {
            for (const double density : *densities) {
                top = std::max(top, density);
            }
        }
    }
    return std::max(kDensityGrid, std::ceil(top / kDensityGrid) * kDensityGrid);
}

QLineSeries* rampSeries(std::string_view ink, const QString& name,
                        const std::vector<LadderStep>& ladder, const DensityList& densities,
                        Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    for (std::size_t p = 0; p < ladder.size() && p < densities.size(); ++p) {
        series->append(static_cast<qreal>(ladder[p].hexPercent), densities[p]);
    }
    series->setPointsVisible(true);
    series->setMarkerSize(kMarkerSize);
    series->setPen(QPen(inkColour(ink), kLineWidth, style));
    return series;
}

int reportHeight(const QPlainTextEdit& report) {
    const qreal text = QFontMetricsF(report.font()).lineSpacing() * kReportLinesShown +
                       2 * report.document()->documentMargin();
    return qCeil(text) + 2 * report.frameWidth() +
           report.horizontalScrollBar()->sizeHint().height();
}

}  // namespace

CurvesWindow::CurvesWindow(QWidget& owner, RealFormatter formatReal)
    : QWidget(&owner, Qt::Window),
      formatReal_(std::move(formatReal)),
      chart_(new QChart),
      chartView_(new QChartView(chart_, this)),
      coverageAxis_(new QValueAxis),
      densityAxis_(new QValueAxis),
      report_(new QPlainTextEdit(this)) {
    setObjectName(kCurvesWindowName);
    setWindowTitle(fromUtf8(kCurvesWindowTitle));
    resize(kWindowWidth, kWindowHeight);

    coverageAxis_->setTitleText(fromUtf8(kCoverageTitle));
    coverageAxis_->setRange(0.0, 1.0);
    coverageAxis_->setTickCount(kCoverageTicks);
    coverageAxis_->setLabelFormat(QStringLiteral("%.1f"));
    densityAxis_->setTitleText(fromUtf8(kDensityTitle));
    densityAxis_->setRange(0.0, kDensityGrid);
    chart_->addAxis(coverageAxis_, Qt::AlignBottom);
    chart_->addAxis(densityAxis_, Qt::AlignLeft);
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chartView_->setObjectName(kCurvesChartName);
    chartView_->setRenderHint(QPainter::Antialiasing);

    report_->setObjectName(kRampReportName);
    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report_->setPlaceholderText(fromUtf8(kNoCurvesYet));

    // The user shares the height between chart and report; a taller window grows the chart.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(kCurvesSplitterName);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(chartView_);
    splitter->addWidget(report_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    const int report = reportHeight(*report_);
    splitter->setSizes({kWindowHeight - report, report});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
}

void CurvesWindow::showCurves(const WindowState& state) {
    if (shownGeneration_ == state.builtCurvesGeneration) {
        return;
    }
    shownGeneration_ = state.builtCurvesGeneration;
    clear();
    if (state.builtCurves) {
        draw(*state.builtCurves);
    }
}

void CurvesWindow::clear() {
    chart_->removeAllSeries();
    densityAxis_->setRange(0.0, kDensityGrid);
    report_->clear();
}

void CurvesWindow::draw(const BuiltCurves& curves) {
    const auto measuredRamps = rampsInFileOrder(curves.measured);
    const auto builtRamps = rampsInFileOrder(curves.asBuilt);
    for (std::size_t i = 0; i < builtRamps.size(); ++i) {
        const std::string_view ink = builtRamps[i].ink;
        std::vector<QLineSeries*> series = {
            rampSeries(ink, fromUtf8(ink), curves.ladder, *builtRamps[i].densities, Qt::SolidLine)};
        // Where auto-correction moved a ramp, the readings it started from stay in sight.
        if (*measuredRamps[i].densities != *builtRamps[i].densities) {
            series.push_back(rampSeries(ink, fromUtf8(ink) + kMeasuredSuffix, curves.ladder,
                                        *measuredRamps[i].densities, Qt::DashLine));
        }
        for (QLineSeries* one : series) {
            chart_->addSeries(one);
            one->attachAxis(coverageAxis_);
            one->attachAxis(densityAxis_);
        }
    }
    addMeasuredLevelMarks(*chart_, *coverageAxis_, *densityAxis_, curves, inkColour);
    densityAxis_->setRange(0.0, densityAxisTop(curves));
    const RampSource source =
        curves.autoCorrected ? RampSource::AutoCorrected : RampSource::Measured;
    report_->setPlainText(joinedLines(rampReportLines(curves.asBuilt, source, formatReal_)));
}

}  // namespace quendal::qt
