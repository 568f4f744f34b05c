#pragma once

#include <string>

#include "chart/drawing.h"

// The chart's file writers are a module of their own (libtiff, libharu, FreeType, fontconfig),
// loaded by the converter and the window only when they make a chart. These are the names both
// sides agree on.

/// Marks the module's entry point as the one symbol it exports.
#ifdef _WIN32
#define QUENDAL_CHART_WRITER_EXPORT __declspec(dllexport)
#else
#define QUENDAL_CHART_WRITER_EXPORT __attribute__((visibility("default")))
#endif

namespace quendal::chart {

/// Encodes a drawn chart; each throws std::runtime_error saying why it cannot.
class ChartFileWriter {
  public:
    virtual ~ChartFileWriter() = default;
    virtual std::string tiff(const ChartDrawing& drawing) = 0;
    virtual std::string pdf(const ChartDrawing& drawing) = 0;
};

/// The module's entry point: a new writer, owned by the caller.
using MakeChartFileWriterFunction = ChartFileWriter* (*)();

/// The name under which the module exports its entry point.
inline constexpr char kMakeChartFileWriterSymbol[] = "quendal_make_chart_file_writer";

}  // namespace quendal::chart
