/*
 * Writes a page of curves to a PDF, SVG or PNG file, and settles the file name and paper to use.
 * writePageFile opens a QSaveFile and passes it to the writer for the format, which sets up a
 * paint device as large as the paper and lets paintOn draw. The file reaches its final name only
 * at the commit, so a throw before that leaves an existing file as it was.
 */
#include "qt/page_files.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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
constexpr char kPageNameEnding[] = "_curves.";

// What a user types as a file type: a dot, then up to five letters or digits, a letter first.
// "run.2026" or "proof v1.2" are names that merely hold a dot.
bool endsInExtension(const QString& name) {
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z][A-Za-z0-9]{0,4}$"));
    return extension.match(QFileInfo(name).fileName()).hasMatch();
}

QString pageTitle() {
    return fromUtf8(product::kName) + QStringLiteral(" curves");
}

std::runtime_error failure(const QFileDevice& file) {
    return std::runtime_error(toFileName(file.errorString()));
}

// Calls begin() itself, because a painter that cannot start would otherwise draw nothing and
// report no error.
void paintOn(QPaintDevice& device, const QRectF& target, const CurvesPage& page) {
    QPainter painter;
    if (!painter.begin(&device)) {
        throw std::runtime_error("the page could not be drawn");
    }
    paintCurvesPage(painter, target, page);
    // Ending the painter makes the PDF and SVG devices write what they still hold, which must
    // happen before the file is committed.
    painter.end();
}

void writePdf(QSaveFile& file, const CurvesPage& page, const QPageSize& paper) {
    QPdfWriter writer(&file);
    writer.setPageSize(paper);
    // Without margins the writer's width and height cover the whole sheet: Letter at 300 dots per
    // inch is 2550 by 3300.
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
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Must match the resolution the size was computed at, since the SVG states its size in
    // millimetres: 816 pixels at 96 per inch give 215.9 mm.
    generator.setResolution(kSvgResolution);
    generator.setTitle(pageTitle());
    paintOn(generator, QRectF(QPointF(0, 0), size), page);
}

void writePng(QSaveFile& file, const CurvesPage& page, const QPageSize& paper) {
    QImage image(paper.sizePixels(kPictureResolution), QImage::Format_RGB32);
    // A new QImage holds arbitrary pixels until it is filled.
    image.fill(Qt::white);
    // PNG stores whole dots per metre: 150 * 39.3700787 = 5905.5, rounded to 5906.
    const int dotsPerMetre = qRound(kPictureResolution * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    paintOn(image, QRectF(image.rect()), page);
    if (!image.save(&file, "PNG")) {
        throw failure(file);
    }
}

}  // namespace

std::optional<QString> pageFileName(const QString& name, const QString& filterSuffix) {
    // Comes before the general test, which ".pdf" would match too and so be refused.
    if (pageFormatOf(toFileName(name))) {
        return name;
    }
    if (endsInExtension(name)) {
        return std::nullopt;
    }
    return name + QLatin1Char('.') + filterSuffix;
}

QString suggestedPageName(const QString& densityPath, const QString& suffix) {
    const QFileInfo density(densityPath);
    const QString densityEnding = QStringLiteral(".den.txt");
    QString stem = density.fileName();
    // The double ending goes as a whole; completeBaseName would leave "ramps.den" of
    // "ramps.den.txt". A name like "run.2026" has no extension here and stays entire.
    if (stem.endsWith(densityEnding, Qt::CaseInsensitive)) {
        stem.chop(densityEnding.size());
    } else if (endsInExtension(stem)) {
        stem = density.completeBaseName();
    }
    return density.dir().filePath(stem + QLatin1String(kPageNameEnding) + suffix);
}

QPageSize pageSizeFor(const QLocale& locale) {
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
    // Also fails when an earlier write did, which the PDF and SVG writers do not check themselves.
    if (!file.commit()) {
        throw failure(file);
    }
}

}  // namespace quendal::qt
