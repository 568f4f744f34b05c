#pragma once

#include <QPageSize>
#include <QString>

#include "app/curves_page.h"
#include "app/page_writer.h"

class QLocale;

namespace quendal::qt {

/// The paper of the user's region: Letter where the locale measures in US units, A4 elsewhere.
QPageSize pageSizeFor(const QLocale& locale);

/// Writes `page` as one page of `paper` in `format` (PDF through QPdfWriter, SVG through
/// QSvgGenerator, PNG at 150 dots per inch). The file is written beside `path` and renamed over
/// it, so it appears whole or not at all. Throws std::runtime_error with the system's reason.
void writePageFile(const QString& path, PageFormat format, const CurvesPage& page,
                   const QPageSize& paper);

}  // namespace quendal::qt
