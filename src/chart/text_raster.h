#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chart/drawing.h"

namespace quendal::chart {

/// A page of 8-bit CMYK pixels, four bytes a pixel, row after row.
struct CmykRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Draws text in black ink in DejaVu Sans, from the one font file the build names, rendered by
/// FreeType.
class TextRaster {
  public:
    /// Throws std::runtime_error when no font can be found or loaded.
    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    /// Draws `text` as large as fits its box, left aligned and centred across, every pixel inside
    /// the box; `pixelsPerMm` scales the drawing's millimetres.
    void draw(const DrawnText& text, double pixelsPerMm, CmykRaster& raster);

  private:
    struct Font;
    std::unique_ptr<Font> font_;
};

}  // namespace quendal::chart
