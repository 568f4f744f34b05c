// Builds without libtiff, libharu or FreeType write no charts.

#include "chart/chart_writer_loading.h"

namespace quendal::chart {

bool chartFilesAvailable() {
    return false;
}

Result<std::unique_ptr<ChartFileWriter>> loadChartFileWriter() {
    return failureOf("this build writes no charts");
}

Result<std::unique_ptr<PagePdfWriter>> loadPagePdfWriter() {
    return failureOf("this build writes no PDF files");
}

}  // namespace quendal::chart
