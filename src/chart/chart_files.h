#pragma once

#include <string>

#include "chart/chart_file_writer.h"
#include "chart/drawing.h"

namespace quendal::chart {

/// Pixels per inch of the chart's TIFF: sharp labels, and patch edges within a tenth of a
/// millimetre.
inline constexpr double kTiffPixelsPerInch = 300.0;

/// The 8-bit level a coverage in percent is printed at in the TIFF: the nearest of 256.
int tiffLevel(double percent);

/// The chart as a CMYK TIFF (separated, CMYK ink set, no colour profile, LZW), a page a
/// directory; a problem when libtiff or the font fails.
Result<std::string> tiffChartBytes(const ChartDrawing& drawing,
                                   double pixelsPerInch = kTiffPixelsPerInch);

/// The chart as a PDF whose patches are DeviceCMYK fills and whose text is Helvetica in black
/// ink; `compressed` false leaves its page contents readable. A problem when libharu fails.
Result<std::string> pdfChartBytes(const ChartDrawing& drawing, bool compressed = true);

/// A one-page PDF of the sheet `page` covers, holding its picture (compressed, DeviceRGB); a
/// problem when libharu fails or the picture's bytes do not match its size.
Result<std::string> pdfPageImageBytes(const PageImage& page);

}  // namespace quendal::chart
