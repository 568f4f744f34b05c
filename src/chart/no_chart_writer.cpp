// Builds without libtiff, libharu or FreeType write no charts.

#include <stdexcept>

#include "chart/chart_writer_loading.h"

namespace quendal::chart {

bool chartFilesAvailable() {
    return false;
}

std::unique_ptr<ChartFileWriter> loadChartFileWriter() {
    throw std::runtime_error("this build writes no charts");
}

std::unique_ptr<PagePdfWriter> loadPagePdfWriter() {
    throw std::runtime_error("this build writes no PDF files");
}

}  // namespace quendal::chart
