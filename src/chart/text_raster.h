#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chart/drawing.h"
#include "text/problem.h"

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
    /// The font loaded; a problem when it cannot be found or loaded.
    static Result<TextRaster> load();
    ~TextRaster();
    TextRaster(TextRaster&&) noexcept;
    TextRaster& operator=(TextRaster&&) noexcept;

    /// Draws `text` as large as fits its box, left aligned (or centred along, where it asks) and
    /// centred across, every pixel inside the box; `pixelsPerMm` scales the drawing's millimetres.
    /// A problem when the font cannot be scaled.
    Result<void> draw(const DrawnText& text, double pixelsPerMm, CmykRaster& raster);

  private:
    struct Font;
    explicit TextRaster(std::unique_ptr<Font> font);
    std::unique_ptr<Font> font_;
};

}  // namespace quendal::chart
