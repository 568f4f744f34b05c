// The chart of the Curves window and of the exported page: round ticks, a legend shown whole,
// points drawn whole inside the plot, measured levels in their inks' colours.

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <functional>

#include "output/earlier_run.h"
#include "qt/curves_axis.h"
#include "qt/curves_chart.h"
#include "qt/curves_window.h"
#include "qt/qt_text.h"

namespace {

const std::string kRamps17 = QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt";
const std::string kRamps33 = QUENDAL_EXAMPLES_DIR "/ramps-33.den.txt";

quendal::EarlierRun runOf(const std::string& path, bool autoCorrect = false) {
    quendal::ConversionOptions options;
    options.autoCorrect = autoCorrect;
    return *quendal::readEarlierRun(path, options, quendal::Blocking::Never);
}

// Levels measured at no, half and full coverage, on the ramps as read: marks at both ends of
// the coverage axis.
void addMeasuredLevels(quendal::BuiltCurves& curves) {
    quendal::MeasuredLevels levels;
    for (const quendal::Ink ink : quendal::kCurvesFileInks) {
        const quendal::DensityList& ramp = curves.measured[ink];
        for (const double coverage : {0.0, 0.5, 1.0}) {
            const auto step = static_cast<std::size_t>(coverage * double(ramp.size() - 1));
            levels[ink].push_back({coverage, ramp[step], {}});
        }
    }
    curves.measuredLevels = levels;
}

// What each case draws: the build shown and the earlier one compared with, if any.
struct Drawn {
    quendal::BuiltCurves curves;
    std::optional<quendal::EarlierRun> earlier;
};

Drawn drawnCase(const QString& name) {
    // ramps-33 has a ramp auto-correction moves, so the corrected case draws measured ramps.
    Drawn drawn{runOf(kRamps33, name.contains("corrected")).curves, std::nullopt};
    if (name.contains("levels")) {
        addMeasuredLevels(drawn.curves);
    }
    if (name.contains("compared")) {
        drawn.earlier = runOf(kRamps17);
    }
    return drawn;
}

struct DrawnText {
    QString text;
    QRectF area;  // in the scene
};

// Every text item under `item` that shows some text, as drawn.
void collectTexts(const QGraphicsItem& item, std::vector<DrawnText>& texts) {
    for (const QGraphicsItem* child : item.childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        QString shown;
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(child)) {
            shown = text->toPlainText();
        } else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(child)) {
            shown = simple->text();
        }
        if (!shown.isEmpty()) {
            texts.push_back({shown, child->sceneBoundingRect()});
        }
        collectTexts(*child, texts);
    }
}

// Each legend entry's full label is what the legend draws, inside the legend, inside the chart.
void checkLegendWhole(const QChart& chart) {
    QLegend& legend = *chart.legend();
    QStringList labels;
    for (const QLegendMarker* marker : legend.markers()) {
        if (marker->isVisible()) {
            labels.append(marker->label());
        }
    }
    std::vector<DrawnText> texts;
    collectTexts(legend, texts);
    QStringList drawn;
    const QRectF legendArea = legend.sceneBoundingRect();
    QVERIFY(chart.sceneBoundingRect().contains(legendArea));
    for (const DrawnText& text : texts) {
        drawn.append(text.text);
        QVERIFY2(legendArea.contains(text.area), qPrintable(text.text));
    }
    labels.sort();
    drawn.sort();
    QCOMPARE(drawn, labels);
}

qreal pointSize(const QXYSeries& series) {
    if (qobject_cast<const QScatterSeries*>(&series) != nullptr || series.pointsVisible()) {
        return series.markerSize();
    }
    return 0.0;
}

// Every point, its marker included, lies inside the plot area.
void checkPointsWhole(QChart& chart) {
    const QRectF plot = chart.plotArea();
    int checked = 0;
    for (QAbstractSeries* series : chart.series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        const qreal size = pointSize(*xy);
        for (const QPointF& point : xy->points()) {
            const QPointF at = chart.mapToPosition(point, series);
            const QRectF marker(at - QPointF(size / 2, size / 2), QSizeF(size, size));
            QVERIFY2(size > 0 ? plot.contains(marker) : plot.contains(at),
                     qPrintable(series->name() + QStringLiteral(" at %1").arg(point.x())));
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

}  // namespace

class CurvesChartTest : public QObject {
    Q_OBJECT

  private slots:
    void ticksFallOnRoundValues_data() {
        QTest::addColumn<double>("highest");
        QTest::addColumn<int>("mostSteps");
        QTest::addColumn<QList<double>>("ticks");
        QTest::newRow("coverage") << 1.0 << 10
                                  << QList<double>{0, .1, .2, .3, .4, .5, .6, .7, .8, .9, 1};
        QTest::newRow("least density") << 0.5 << 8 << QList<double>{0, .1, .2, .3, .4, .5};
        QTest::newRow("just above a tenth")
            << 0.51 << 8 << QList<double>{0, .1, .2, .3, .4, .5, .6};
        QTest::newRow("tenths too many")
            << 1.62 << 10 << QList<double>{0, .2, .4, .6, .8, 1, 1.2, 1.4, 1.6, 1.8};
        QTest::newRow("fifths too many") << 1.62 << 8 << QList<double>{0, .5, 1, 1.5, 2};
        QTest::newRow("a multiple of the step")
            << 1.6 << 8 << QList<double>{0, .2, .4, .6, .8, 1, 1.2, 1.4, 1.6};
        QTest::newRow("halves") << 2.3 << 8 << QList<double>{0, .5, 1, 1.5, 2, 2.5};
        QTest::newRow("whole numbers") << 7.2 << 8 << QList<double>{0, 1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("hundredths")
            << 0.07 << 8 << QList<double>{0, .01, .02, .03, .04, .05, .06, .07};
    }

    void ticksFallOnRoundValues() {
        QFETCH(double, highest);
        QFETCH(int, mostSteps);
        QFETCH(QList<double>, ticks);
        const quendal::qt::AxisScale scale = quendal::qt::roundAxisScale(highest, mostSteps);
        const std::vector<double> made = quendal::qt::tickValues(scale);
        QCOMPARE(made.size(), std::size_t(ticks.size()));
        for (std::size_t i = 0; i < made.size(); ++i) {
            QVERIFY2(std::abs(made[i] - ticks[qsizetype(i)]) < 1e-9,
                     qPrintable(QString::number(made[i])));
        }
        // The axis shows those ticks: from 0, every step, a little room beyond both ends.
        QValueAxis axis;
        quendal::qt::applyAxisScale(axis, scale);
        QCOMPARE(axis.tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(axis.tickAnchor(), 0.0);
        QCOMPARE(axis.tickInterval(), scale.step);
        QVERIFY(axis.min() < 0.0 && axis.min() > -scale.step);
        QVERIFY(axis.max() > scale.top && axis.max() < scale.top + scale.step);
    }

    void theDensityAxisEndsOnARoundTick() {
        const quendal::qt::CurvesChart chart = quendal::qt::createCurvesChart(".");
        std::unique_ptr<QChart> owner(chart.chart);
        quendal::BuiltCurves curves = runOf(kRamps33).curves;
        quendal::qt::drawRamps(chart, curves, nullptr);
        double highest = 0;
        for (const quendal::DensityList& ramp : curves.asBuilt.values) {
            highest = std::max(highest, *std::max_element(ramp.begin(), ramp.end()));
        }
        const double step = chart.density->tickInterval();
        QVERIFY(step == 0.1 || step == 0.2 || step == 0.5);
        // The room below 0 is the room above the top.
        const double top = chart.density->max() + chart.density->min();
        QVERIFY2(std::abs(std::round(top / step) * step - top) < 1e-9,
                 qPrintable(QString::number(top)));
        QVERIFY(top >= highest && top - step < highest);
    }

    void theLegendAndPointsAreWhole_data() {
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("size");
        for (const char* drawn :
             {"plain", "corrected", "compared", "levels", "corrected compared levels"}) {
            for (const char* size : {"first", "least", "page"}) {
                QTest::addRow("%s, %s size", drawn, size) << QString(drawn) << QString(size);
            }
        }
    }

    void theLegendAndPointsAreWhole() {
        QFETCH(QString, drawn);
        QFETCH(QString, size);
        const Drawn shown = drawnCase(drawn);
        if (size == "page") {
            // As the page painter draws it: a chart in a scene of its own, the page's width.
            QGraphicsScene scene;
            const quendal::qt::CurvesChart chart = quendal::qt::createCurvesChart(".");
            scene.addItem(chart.chart);
            chart.chart->resize(QSizeF(900, 500));
            quendal::qt::drawRamps(chart, shown.curves,
                                   shown.earlier ? &shown.earlier->curves : nullptr);
            QCoreApplication::sendPostedEvents();
            checkLegendWhole(*chart.chart);
            checkPointsWhole(*chart.chart);
            return;
        }
        QWidget owner;
        quendal::qt::CurvesWindow window(owner, quendal::LocaleSettings{});
        quendal::WindowState state;
        state.builtCurves = shown.curves;
        state.builtCurvesGeneration = 1;
        window.showCurves(state);
        if (shown.earlier) {
            window.compareWith(*shown.earlier);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (size == "least") {
            window.resize(window.minimumSize());
            QTRY_COMPARE(window.size(), window.minimumSize());
        }
        auto* view = window.findChild<QChartView*>(quendal::qt::kCurvesChartName);
        QTRY_VERIFY(!view->chart()->plotArea().isEmpty());
        QCoreApplication::sendPostedEvents();
        checkLegendWhole(*view->chart());
        checkPointsWhole(*view->chart());
    }

    // The axes write their numbers as the ramp report does, with the user's decimal separator.
    void theAxesLabelsTakeTheDecimalSeparator() {
        for (const char* separator : {".", ","}) {
            QGraphicsScene scene;
            const quendal::qt::CurvesChart chart = quendal::qt::createCurvesChart(separator);
            scene.addItem(chart.chart);
            chart.chart->resize(QSizeF(900, 500));
            quendal::qt::drawRamps(chart, runOf(kRamps17).curves, nullptr);
            QCoreApplication::sendPostedEvents();
            std::vector<DrawnText> texts;
            collectTexts(*chart.chart, texts);
            QStringList labels;
            for (const DrawnText& text : texts) {
                labels.append(text.text);
            }
            const QString half = QStringLiteral("0") + separator + QStringLiteral("5");
            const QString other = QStringLiteral("0") + (*separator == '.' ? "," : ".") + "5";
            QVERIFY2(labels.contains(half), qPrintable(labels.join(QStringLiteral(" | "))));
            QVERIFY2(!labels.contains(other), qPrintable(labels.join(QStringLiteral(" | "))));
        }
    }

    void measuredLevelsAreFilledInTheirInksColours() {
        const quendal::qt::CurvesChart chart = quendal::qt::createCurvesChart(".");
        std::unique_ptr<QChart> owner(chart.chart);
        const Drawn shown = drawnCase("levels");
        quendal::qt::drawRamps(chart, shown.curves, nullptr);
        QStringList inks;
        for (QAbstractSeries* series : chart.chart->series()) {
            auto* levels = qobject_cast<QScatterSeries*>(series);
            if (levels == nullptr || levels->count() == 0) {
                continue;  // a ramp, or the legend's entry for all measured levels
            }
            const QString ink = levels->name().section(' ', 0, 0);
            inks.append(ink);
            QCOMPARE(levels->brush().color(), quendal::qt::inkColour(ink.toStdString()));
            // The outline shows on white paper, yellow's included.
            QVERIFY2(qGray(levels->pen().color().rgb()) < 150, qPrintable(ink));
        }
        QCOMPARE(inks, QStringList({"cyan", "magenta", "yellow", "black"}));
    }
};

QTEST_MAIN(CurvesChartTest)
#include "curves_chart_test.moc"
