/*
 * Draws a page of curves into a PDF, SVG or PNG file. Each format's writer sizes a paint device to
 * the paper at its own resolution and hands it to the shared paintOn, with the whole device as
 * target. All output goes into one QSaveFile, so an exception at any step before the commit leaves
 * an existing file at the path as it was.
 */
#include "qt/page_files.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <stdexcept>

#include "app/product_info.h"
#include "qt/curves_page_painter.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr int kPdfResolution = 300;
constexpr int kPictureResolution = 150;  // PNG: fine enough to read the report
constexpr int kSvgResolution = 96;
constexpr double kInchesPerMetre = 39.3700787;
QString pageTitle() {
    return fromUtf8(product::kName) + QStringLiteral(" curves");
}

std::runtime_error failure(const QFileDevice& file) {
    return std::runtime_error(toFileName(file.errorString()));
}

void paintOn(QPaintDevice& device, const QRectF& target, const CurvesPage& page) {
    QPainter painter;
    if (!painter.begin(&device)) {
        throw std::runtime_error("the page could not be drawn");
    }
    paintCurvesPage(painter, target, page);
    // Ending the painter makes the PDF and SVG engines write out the rest of the document, which
    // must happen before the file is committed.
    painter.end();
}

void writePdf(QSaveFile& file, const CurvesPage& page, const QPageSize& paper) {
    QPdfWriter writer(&file);
    writer.setPageSize(paper);
    // Without margins, the writer's width and height span the whole paper. They also depend on the
    // resolution, so both are set before paintOn reads them: Letter at 300 dots per inch is 2550
    // by 3300.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kPdfResolution);
    writer.setTitle(pageTitle());
    writer.setCreator(fromUtf8(product::kName) + ' ' + fromUtf8(product::kProductVersion));
    paintOn(writer, QRectF(0, 0, writer.width(), writer.height()), page);
}

void writeSvg(QSaveFile& file, const CurvesPage& page, const QPageSize& paper) {
    const QSize size = paper.sizePixels(kSvgResolution);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    // The view box equals the size, so one drawing unit is one pixel: 816 by 1056 for Letter.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kSvgResolution);
    generator.setTitle(pageTitle());
    paintOn(generator, QRectF(QPointF(0, 0), size), page);
}

void writePng(QSaveFile& file, const CurvesPage& page, const QPageSize& paper) {
    QImage image(paper.sizePixels(kPictureResolution), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the paper must be filled before drawing.
    image.fill(Qt::white);
    // 150 × 39.3700787 rounds to 5906. Set before painting, the density also governs how large
    // fonts given in points are drawn.
    const int dotsPerMetre = qRound(kPictureResolution * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    paintOn(image, QRectF(image.rect()), page);
    if (!image.save(&file, "PNG")) {
        throw failure(file);
    }
}

}  // namespace

QPageSize pageSizeFor(const QLocale& locale) {
    // Only the US system selects Letter; a British locale, with its own imperial system, gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void writePageFile(const QString& path, PageFormat format, const CurvesPage& page,
                   const QPageSize& paper) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw failure(file);
    }
    switch (format) {
        case PageFormat::Pdf:
            writePdf(file, page, paper);
            break;
        case PageFormat::Svg:
            writeSvg(file, page, paper);
            break;
        case PageFormat::Png:
            writePng(file, page, paper);
            break;
    }
    // A write that failed earlier also makes the commit fail, so the PDF and SVG writers need no
    // check of their own.
    if (!file.commit()) {
        throw failure(file);
    }
}

}  // namespace quendal::qt
