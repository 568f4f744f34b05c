#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

#include "app/curves_page.h"
#include "app/page_writer.h"

class QLocale;

namespace quendal::qt {

/// The paper of the user's region: Letter where the locale measures in US units, A4 elsewhere.
QPageSize pageSizeFor(const QLocale& locale);

/// The name a page chosen as `name` in the export dialog is written under, `filterSuffix` being
/// the extension of the file type chosen there ("pdf"): `name` itself when it ends in .pdf, .svg
/// or .png (in any letter case), `name` with the chosen type's extension added when it has none,
/// and nothing, a refusal, when it ends in another extension (".jpg"): never "page.jpg.svg".
std::optional<QString> pageFileName(const QString& name, const QString& filterSuffix);

/// The page offered for the density file at `densityPath`: beside it, named after it without
/// its ".den.txt" (or other extension), "_curves" and `suffix` added ("ramps_curves.pdf").
QString suggestedPageName(const QString& densityPath, const QString& suffix);

/// Writes `page` as one page of `paper` in `format` (PDF through QPdfWriter, SVG through
/// QSvgGenerator, PNG at 150 dots per inch). The file is written beside `path` and renamed over
/// it, so it appears whole or not at all. Throws std::runtime_error with the system's reason.
void writePageFile(const QString& path, PageFormat format, const CurvesPage& page,
                   const QPageSize& paper);

}  // namespace quendal::qt
