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
    const Result<ModuleFunction> entry = loadModuleFunction(
        QUENDAL_CHART_WRITER_MODULE, kMakeChartFileWriterSymbol, "chart writing");
    if (!entry) {
        return entry.problem();
    }
    const auto make = reinterpret_cast<MakeChartFileWriterFunction>(*entry);
    return std::unique_ptr<ChartFileWriter>(make());
}

Result<std::unique_ptr<PagePdfWriter>> loadPagePdfWriter() {
    const Result<ModuleFunction> entry =
        loadModuleFunction(QUENDAL_CHART_WRITER_MODULE, kMakePagePdfWriterSymbol, "PDF writing");
    if (!entry) {
        return entry.problem();
    }
    const auto make = reinterpret_cast<MakePagePdfWriterFunction>(*entry);
    return std::unique_ptr<PagePdfWriter>(make());
}

}  // namespace quendal::chart
