// The module the converter and the window load to write a chart: the TIFF and PDF writers
// behind its first entry point; the second writes the window's pages as PDF.

#include "chart/chart_file_writer.h"
#include "chart/chart_files.h"

namespace quendal::chart {
namespace {

class ModuleChartFileWriter : public ChartFileWriter {
  public:
    Result<std::string> tiff(const ChartDrawing& drawing) override {
        return tiffChartBytes(drawing);
    }
    Result<std::string> pdf(const ChartDrawing& drawing) override { return pdfChartBytes(drawing); }
};

class ModulePagePdfWriter : public PagePdfWriter {
  public:
    Result<std::string> pdf(const PageImage& page) override { return pdfPageImageBytes(page); }
};

}  // namespace
}  // namespace quendal::chart

extern "C" QUENDAL_CHART_WRITER_EXPORT quendal::chart::ChartFileWriter*
quendal_make_chart_file_writer() {
    return new quendal::chart::ModuleChartFileWriter();
}

extern "C" QUENDAL_CHART_WRITER_EXPORT quendal::chart::PagePdfWriter*
quendal_make_page_pdf_writer() {
    return new quendal::chart::ModulePagePdfWriter();
}
