/*
 * Paints a page of curves through any QPainter, working in sheet units that are scaled to the
 * target. The core's layout places the heading, chart and report, and paintCurvesPage paints them
 * in that order. The chart is built afresh for each page with the same drawRamps as the window's,
 * and rendered from a temporary scene. The report is measured in one fixed font size first, then
 * scaled to the size the layout chose.
 */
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

#include "app/curves_page_layout.h"
#include "qt/curves_chart.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

QFont sansFont(qreal pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes are whole and must be above 0: 12.4 becomes 12, and 0.3 would round to 0 but is
    // held at 1.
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

void paintHeading(QPainter& painter, const TextList& heading,
                  const std::vector<HeadingLine>& lines) {
    for (std::size_t i = 0; i < heading.size() && i < lines.size(); ++i) {
        painter.setFont(sansFont(lines[i].size, lines[i].bold));
        painter.drawText(QPointF(kSheetMargin, lines[i].baseline), fromUtf8(heading[i]));
    }
}

void paintChart(QPainter& painter, const QRectF& area, const CurvesPage& page) {
    QGraphicsScene scene;
    const CurvesChart chart = createCurvesChart(page.decimalSeparator);
    scene.addItem(chart.chart);  // the scene owns and deletes it
    chart.chart->setBackgroundRoundness(0);
    chart.chart->setDropShadowEnabled(false);
    chart.chart->resize(area.size());
    drawRamps(chart, page.curves, page.earlier ? &page.earlier->curves : nullptr);
    // Fixes the scene to the chart's own area, so that render maps it one to one; otherwise the
    // rectangle would follow the bounds of the items.
    scene.setSceneRect(QRectF(QPointF(0, 0), area.size()));
    // The chart lays out its legend on posted layout requests; without a view, nothing else
    // would deliver them before it is drawn.
    QCoreApplication::sendPostedEvents();
    scene.render(&painter, area, scene.sceneRect());
}

QRectF rectOf(const SheetBox& box) {
    return {box.left, box.top, box.width, box.height};
}

void paintReport(QPainter& painter, const SheetBox& area, const TextList& report) {
    QStringList lines;
    for (const std::string_view line : report) {
        lines.append(fromUtf8(line));
    }
    const QFont font = reportFont(kReportMeasureSize);
    const QFontMetricsF metrics(font);
    qreal widest = 0.0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const ReportLayout layout =
        layOutReport(static_cast<std::size_t>(lines.size()), widest, metrics.lineSpacing(), area);
    // A size in whole units would overflow the area, so the report is scaled instead.
    const qreal scale = layout.fontSize / kReportMeasureSize;
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const SheetPoint at = reportLineAt(layout, area, static_cast<std::size_t>(i));
        // Each line starts again from the saved transform; without this the shifts and scales
        // would add up from line to line.
        painter.save();
        painter.translate(QPointF(at.x, at.y));
        painter.scale(scale, scale);
        // drawText places the baseline, so the line goes down by its ascent to put its top at the
        // layout's point. The ascent is scaled along with the text.
        painter.drawText(QPointF(0, metrics.ascent()), lines[i]);
        painter.restore();
    }
    painter.restore();
}

}  // namespace

void paintCurvesPage(QPainter& painter, const QRectF& target, const CurvesPage& page) {
    // One factor serves both directions, so nothing is stretched. A target twice kSheetWidth wide
    // and 1400 high gives units of 2 and a sheet 700 high. The target's width must not be 0.
    const qreal units = target.width() / kSheetWidth;
    const qreal sheetHeight = target.height() / units;
    const CurvesPageLayout layout = layOutCurvesPage(page.heading.size(), sheetHeight);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(units, units);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, kSheetWidth, sheetHeight), Qt::white);
    painter.setPen(Qt::black);
    paintHeading(painter, page.heading, layout.heading);
    paintChart(painter, rectOf(layout.chart), page);
    paintReport(painter, layout.report, page.report);
    painter.restore();
}

}  // namespace quendal::qt
