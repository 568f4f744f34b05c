// The chart writer module, loaded only when a chart is asked for: a plain conversion, and the
// window until it makes a chart, map none of libtiff, libharu or FreeType.

#include <memory>

#include "chart/chart_writer_loading.h"
#include "text/program_module.h"

namespace quendal::chart {

bool chartFilesAvailable() {
    return true;
}

Result<std::unique_ptr<ChartFileWriter>> loadChartFileWriter() {
    return loadModuleObject<ChartFileWriter>(QUENDAL_CHART_WRITER_MODULE,
                                             kMakeChartFileWriterSymbol, "chart writing");
}

Result<std::unique_ptr<PagePdfWriter>> loadPagePdfWriter() {
    return loadModuleObject<PagePdfWriter>(QUENDAL_CHART_WRITER_MODULE, kMakePagePdfWriterSymbol,
                                           "PDF writing");
}

}  // namespace quendal::chart
