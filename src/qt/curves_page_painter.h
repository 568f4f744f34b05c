#pragma once

#include <QRectF>

#include "app/curves_page.h"

class QPainter;

namespace quendal::qt {

/// Paints `page` into `target` (device coordinates) on a white ground: the heading, the chart
/// of the ramps across the page, and the report under it in a fixed-width font, in as many
/// columns as let it be read largest. The same for every device: a PDF, an SVG, a picture or
/// a printer. Needs a QApplication, for the chart.
void paintCurvesPage(QPainter& painter, const QRectF& target, const CurvesPage& page);

}  // namespace quendal::qt
