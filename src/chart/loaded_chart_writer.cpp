// The chart writer module, loaded only when a chart is asked for: a plain conversion, and the
// window until it makes a chart, map none of libtiff, libharu or FreeType.

#include <memory>

#include "chart/chart_writer_loading.h"
#include "text/program_module.h"

namespace quendal::chart {

bool chartFilesAvailable() {
    return true;
}

std::unique_ptr<ChartFileWriter> loadChartFileWriter() {
    const auto make = reinterpret_cast<MakeChartFileWriterFunction>(loadModuleFunction(
        QUENDAL_CHART_WRITER_MODULE, kMakeChartFileWriterSymbol, "chart writing"));
    return std::unique_ptr<ChartFileWriter>(make());
}

std::unique_ptr<PagePdfWriter> loadPagePdfWriter() {
    const auto make = reinterpret_cast<MakePagePdfWriterFunction>(
        loadModuleFunction(QUENDAL_CHART_WRITER_MODULE, kMakePagePdfWriterSymbol, "PDF writing"));
    return std::unique_ptr<PagePdfWriter>(make());
}

}  // namespace quendal::chart
