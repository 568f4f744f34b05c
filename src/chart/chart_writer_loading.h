#pragma once

#include <memory>

#include "chart/chart_file_writer.h"

namespace quendal::chart {

/// Whether this build can write charts (built with libtiff, libharu and FreeType).
bool chartFilesAvailable();

/// The chart writers, loaded from their module beside the program; a problem says why they
/// cannot be loaded.
Result<std::unique_ptr<ChartFileWriter>> loadChartFileWriter();

/// The page PDF writer, from the same module (so a page written as PNG, or none, loads no
/// libharu); a problem says why it cannot be loaded.
Result<std::unique_ptr<PagePdfWriter>> loadPagePdfWriter();

}  // namespace quendal::chart
