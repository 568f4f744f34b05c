// The module the converter and the window load to write a chart: the TIFF and PDF writers
// behind the one entry point it exports.

#include "chart/chart_file_writer.h"
#include "chart/chart_files.h"

namespace quendal::chart {
namespace {

class ModuleChartFileWriter : public ChartFileWriter {
  public:
    std::string tiff(const ChartDrawing& drawing) override { return tiffChartBytes(drawing); }
    std::string pdf(const ChartDrawing& drawing) override { return pdfChartBytes(drawing); }
};

}  // namespace
}  // namespace quendal::chart

extern "C" QUENDAL_CHART_WRITER_EXPORT quendal::chart::ChartFileWriter*
quendal_make_chart_file_writer() {
    return new quendal::chart::ModuleChartFileWriter();
}
