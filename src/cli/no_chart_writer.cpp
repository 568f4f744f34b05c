// Builds without libtiff and libharu (the Windows cross build) write no charts.

#include <stdexcept>

#include "cli/chart_writer_loading.h"

namespace quendal::cli {

bool chartFilesAvailable() {
    return false;
}

std::unique_ptr<chart::ChartFileWriter> loadChartFileWriter() {
    throw std::runtime_error("this build writes no charts");
}

}  // namespace quendal::cli
