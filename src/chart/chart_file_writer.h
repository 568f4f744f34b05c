#pragma once

#include <string>

#include "chart/drawing.h"
#include "text/problem.h"

// The chart's file writers are a module of their own (libtiff, libharu, FreeType),
// loaded by the converter and the window only when they make a chart. These are the names both
// sides agree on.

/// Marks the module's entry point as the one symbol it exports.
#ifdef _WIN32
#define QUENDAL_CHART_WRITER_EXPORT __declspec(dllexport)
#else
#define QUENDAL_CHART_WRITER_EXPORT __attribute__((visibility("default")))
#endif

namespace quendal::chart {

/// Encodes a drawn chart; a problem says why it cannot.
class ChartFileWriter {
  public:
    virtual ~ChartFileWriter() = default;
    virtual Result<std::string> tiff(const ChartDrawing& drawing) = 0;
    virtual Result<std::string> pdf(const ChartDrawing& drawing) = 0;
};

/// The module's entry point: a new writer, owned by the caller.
using MakeChartFileWriterFunction = ChartFileWriter* (*)();

/// The name under which the module exports its entry point.
inline constexpr char kMakeChartFileWriterSymbol[] = "quendal_make_chart_file_writer";

/// A page drawn as a picture, for a PDF that holds it: `width` x `height` pixels, each three
/// bytes (red, green, blue), the top row first, covering a sheet of `widthMm` x `heightMm`.
struct PageImage {
    double widthMm = 0.0;
    double heightMm = 0.0;
    unsigned width = 0;
    unsigned height = 0;
    std::string rgb;
    std::string title;     // the document's name, in the file's own fields
    std::string software;  // the product that made it
};

/// Writes pages as PDF through the module's libharu; a problem says why it cannot.
class PagePdfWriter {
  public:
    virtual ~PagePdfWriter() = default;
    virtual Result<std::string> pdf(const PageImage& page) = 0;
};

/// The module's second entry point, for the window's pages: a new writer, owned by the caller.
using MakePagePdfWriterFunction = PagePdfWriter* (*)();

inline constexpr char kMakePagePdfWriterSymbol[] = "quendal_make_page_pdf_writer";

}  // namespace quendal::chart
