#include "qt/curves_page_painter.h"

#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "qt/curves_chart.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

// The page is laid out on a sheet this many units wide, whatever the device; its height keeps
// the target's proportions.
constexpr qreal kSheetWidth = 1000.0;
constexpr qreal kMargin = 50.0;
constexpr qreal kTitleSize = 22.0;
constexpr qreal kHeadingSize = 13.0;
constexpr qreal kHeadingGap = 1.35;  // line spacing, as a multiple of the font size
constexpr qreal kChartShare = 0.42;  // of the height below the heading
constexpr qreal kGap = 18.0;
constexpr qreal kLargestReportSize = 12.0;
constexpr qreal kColumnGap = 24.0;
constexpr int kMostColumns = 4;
constexpr qreal kMeasureSize = 100.0;  // font size the report is measured at

QFont sansFont(qreal pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

QFont reportFont(qreal pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

/// Paints the heading lines from `top`; returns where they end.
qreal paintHeading(QPainter& painter, const TextList& heading, qreal top) {
    qreal y = top;
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const qreal size = i == 0 ? kTitleSize : kHeadingSize;
        painter.setFont(sansFont(size, i == 0));
        y += size * kHeadingGap;
        painter.drawText(QPointF(kMargin, y), fromUtf8(heading[i]));
    }
    return y;
}

void paintChart(QPainter& painter, const QRectF& area, const CurvesPage& page) {
    QGraphicsScene scene;
    const CurvesChart chart = createCurvesChart(page.decimalSeparator);
    scene.addItem(chart.chart);  // the scene owns and deletes it
    chart.chart->setBackgroundRoundness(0);
    chart.chart->setDropShadowEnabled(false);
    chart.chart->resize(area.size());
    drawRamps(chart, page.curves, page.earlier ? &page.earlier->curves : nullptr);
    scene.setSceneRect(QRectF(QPointF(0, 0), area.size()));
    // The chart lays out its legend on posted layout requests; without a view, nothing else
    // would deliver them before it is drawn.
    QCoreApplication::sendPostedEvents();
    scene.render(&painter, area, scene.sceneRect());
}

struct ReportLayout {
    qreal fontSize = 0;
    int columns = 1;
    qsizetype rowsPerColumn = 0;
};

// The largest font, up to kLargestReportSize, at which the lines fit `area` in some number of
// columns.
ReportLayout layOutReport(const QStringList& lines, const QSizeF& area) {
    const QFontMetricsF metrics(reportFont(kMeasureSize));
    qreal widest = 1.0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    ReportLayout best;
    for (int columns = 1; columns <= kMostColumns; ++columns) {
        const qsizetype rows = (lines.size() + columns - 1) / columns;
        const qreal byWidth =
            (area.width() - kColumnGap * (columns - 1)) / columns * kMeasureSize / widest;
        const qreal byHeight = area.height() / static_cast<qreal>(std::max<qsizetype>(rows, 1)) *
                               kMeasureSize / metrics.lineSpacing();
        const qreal size = std::min({byWidth, byHeight, kLargestReportSize});
        if (size > best.fontSize) {
            best = {size, columns, rows};
        }
    }
    return best;
}

void paintReport(QPainter& painter, const QRectF& area, const TextList& report) {
    QStringList lines;
    for (const std::string_view line : report) {
        lines.append(fromUtf8(line));
    }
    const ReportLayout layout = layOutReport(lines, area.size());
    // A size in whole units would overflow the area, so the report is scaled instead.
    const qreal scale = layout.fontSize / kMeasureSize;
    const QFont font = reportFont(kMeasureSize);
    const QFontMetricsF metrics(font);
    const qreal columnWidth = (area.width() - kColumnGap * (layout.columns - 1)) / layout.columns;
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype column = i / std::max<qsizetype>(layout.rowsPerColumn, 1);
        const qsizetype row = i % std::max<qsizetype>(layout.rowsPerColumn, 1);
        const QPointF at(area.left() + static_cast<qreal>(column) * (columnWidth + kColumnGap),
                         area.top() + static_cast<qreal>(row) * metrics.lineSpacing() * scale);
        painter.save();
        painter.translate(at);
        painter.scale(scale, scale);
        painter.drawText(QPointF(0, metrics.ascent()), lines[i]);
        painter.restore();
    }
    painter.restore();
}

}  // namespace

void paintCurvesPage(QPainter& painter, const QRectF& target, const CurvesPage& page) {
    const qreal units = target.width() / kSheetWidth;
    const qreal sheetHeight = target.height() / units;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(units, units);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, kSheetWidth, sheetHeight), Qt::white);
    painter.setPen(Qt::black);

    const qreal headingEnd = paintHeading(painter, page.heading, kMargin) + kGap;
    const qreal below = sheetHeight - kMargin - headingEnd;
    const qreal inner = kSheetWidth - 2 * kMargin;
    const QRectF chartArea(kMargin, headingEnd, inner, below * kChartShare);
    paintChart(painter, chartArea, page);
    const qreal reportTop = chartArea.bottom() + kGap;
    paintReport(painter, QRectF(kMargin, reportTop, inner, sheetHeight - kMargin - reportTop),
                page.report);
    painter.restore();
}

}  // namespace quendal::qt
