// The chart's TIFF, encoded by libtiff into memory through its client I/O, so that the caller
// saves it as it saves any output (whole or not at all).

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "chart/chart_files.h"
#include "chart/text_raster.h"

namespace quendal::chart {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr std::uint32_t kRowsPerStrip = 32;

// A file in memory for libtiff's client procedures.
struct MemoryFile {
    std::string bytes;
    toff_t at = 0;
};

MemoryFile& fileOf(thandle_t handle) {
    return *static_cast<MemoryFile*>(handle);
}

tmsize_t readMemory(thandle_t handle, void* buffer, tmsize_t size) {
    MemoryFile& file = fileOf(handle);
    const auto available =
        static_cast<tmsize_t>(file.bytes.size() - std::min<toff_t>(file.at, file.bytes.size()));
    const tmsize_t count = std::min(size, available);
    std::memcpy(buffer, file.bytes.data() + file.at, static_cast<std::size_t>(count));
    file.at += static_cast<toff_t>(count);
    return count;
}

tmsize_t writeMemory(thandle_t handle, void* buffer, tmsize_t size) {
    MemoryFile& file = fileOf(handle);
    const auto end = static_cast<std::size_t>(file.at) + static_cast<std::size_t>(size);
    if (file.bytes.size() < end) {
        file.bytes.resize(end);
    }
    std::memcpy(file.bytes.data() + file.at, buffer, static_cast<std::size_t>(size));
    file.at = end;
    return size;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence) {
    MemoryFile& file = fileOf(handle);
    const toff_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
    file.at = base + offset;
    return file.at;
}

int closeMemory(thandle_t) {
    return 0;
}

toff_t sizeOfMemory(thandle_t handle) {
    return fileOf(handle).bytes.size();
}

int mapNothing(thandle_t, void**, toff_t*) {
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t) {}

void fillRect(const DrawnFill& fill, double pixelsPerMm, CmykRaster& raster) {
    const auto edge = [pixelsPerMm](double mm, int limit) {
        return std::clamp(static_cast<int>(std::lround(mm * pixelsPerMm)), 0, limit);
    };
    const int left = edge(fill.x, raster.width);
    const int right = edge(fill.x + fill.width, raster.width);
    const int top = edge(fill.y, raster.height);
    const int bottom = edge(fill.y + fill.height, raster.height);
    const std::uint8_t inks[4] = {static_cast<std::uint8_t>(tiffLevel(fill.cyan)),
                                  static_cast<std::uint8_t>(tiffLevel(fill.magenta)),
                                  static_cast<std::uint8_t>(tiffLevel(fill.yellow)),
                                  static_cast<std::uint8_t>(tiffLevel(fill.black))};
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* row = raster.pixels.data() + static_cast<std::size_t>(y) * raster.width * 4;
        for (int x = left; x < right; ++x) {
            std::memcpy(row + static_cast<std::size_t>(x) * 4, inks, 4);
        }
    }
}

// A black triangle pointing right, filling its box: each row as long as the triangle is wide
// there.
void markRaster(const DrawnMark& mark, double pixelsPerMm, CmykRaster& raster) {
    const auto pixel = [pixelsPerMm](double mm) {
        return static_cast<int>(std::lround(mm * pixelsPerMm));
    };
    const int left = pixel(mark.x);
    const int top = pixel(mark.y);
    const int bottom = pixel(mark.y + mark.height);
    const double width = mark.width * pixelsPerMm;
    const double middle = (top + bottom) / 2.0;
    const double half = (bottom - top) / 2.0;
    for (int y = std::max(top, 0); y < std::min(bottom, raster.height); ++y) {
        const double across = 1.0 - std::abs(y + 0.5 - middle) / half;
        const int right =
            std::min(left + static_cast<int>(std::lround(width * across)), raster.width);
        std::uint8_t* row = raster.pixels.data() + static_cast<std::size_t>(y) * raster.width * 4;
        for (int x = std::max(left, 0); x < right; ++x) {
            row[static_cast<std::size_t>(x) * 4 + 3] = 255;
        }
    }
}

Result<CmykRaster> rasterOf(const ChartDrawing& drawing, const DrawnPage& page,
                            double pixelsPerInch, TextRaster& text) {
    const double pixelsPerMm = pixelsPerInch / kMmPerInch;
    CmykRaster raster;
    raster.width = static_cast<int>(std::lround(drawing.widthMm * pixelsPerMm));
    raster.height = static_cast<int>(std::lround(drawing.heightMm * pixelsPerMm));
    raster.pixels.assign(static_cast<std::size_t>(raster.width) * raster.height * 4, 0);
    for (const DrawnFill& fill : page.fills) {
        fillRect(fill, pixelsPerMm, raster);
    }
    for (const DrawnMark& mark : page.marks) {
        markRaster(mark, pixelsPerMm, raster);
    }
    for (const DrawnText& line : page.texts) {
        if (Result<void> drawn = text.draw(line, pixelsPerMm, raster); !drawn) {
            return drawn.problem();
        }
    }
    return raster;
}

Problem notEncoded() {
    return failureOf("libtiff could not encode the chart");
}

// Whether libtiff took every field.
bool describePage(TIFF* tiff, const ChartDrawing& drawing, const CmykRaster& raster,
                  double pixelsPerInch, int page) {
    const auto pages = static_cast<std::uint16_t>(drawing.pages.size());
    const int taken[] = {
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, pages > 1 ? FILETYPE_PAGE : 0),
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(raster.width)),
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(raster.height)),
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8),
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4),
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED),
        TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK),
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG),
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW),
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip),
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH),
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(pixelsPerInch)),
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(pixelsPerInch)),
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, static_cast<std::uint16_t>(page), pages),
        TIFFSetField(tiff, TIFFTAG_DOCUMENTNAME, drawing.name.c_str()),
        TIFFSetField(tiff, TIFFTAG_SOFTWARE, drawing.software.c_str()),
    };
    return std::ranges::all_of(taken, [](int status) { return status == 1; });
}

// Whether libtiff wrote the page whole.
bool writePage(TIFF* tiff, const ChartDrawing& drawing, const CmykRaster& raster,
               double pixelsPerInch, int page) {
    if (!describePage(tiff, drawing, raster, pixelsPerInch, page)) {
        return false;
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(raster.width) * 4);
    for (int y = 0; y < raster.height; ++y) {
        std::memcpy(row.data(), raster.pixels.data() + static_cast<std::size_t>(y) * row.size(),
                    row.size());
        if (TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) != 1) {
            return false;
        }
    }
    return TIFFWriteDirectory(tiff) == 1;
}

// Closes the file the chart is encoded into, whichever way its writing ends.
struct TiffClosing {
    explicit TiffClosing(TIFF* opened) : tiff(opened) {}
    ~TiffClosing() { TIFFClose(tiff); }
    TiffClosing(const TiffClosing&) = delete;
    TiffClosing& operator=(const TiffClosing&) = delete;

    TIFF* tiff;
};

}  // namespace

int tiffLevel(double percent) {
    return static_cast<int>(std::lround(std::clamp(percent, 0.0, 100.0) * 255.0 / 100.0));
}

Result<std::string> tiffChartBytes(const ChartDrawing& drawing, double pixelsPerInch) {
    Result<TextRaster> text = TextRaster::load();
    if (!text) {
        return text.problem();
    }
    MemoryFile file;
    {
        TIFF* tiff = TIFFClientOpen("chart", "w", &file, readMemory, writeMemory, seekMemory,
                                    closeMemory, sizeOfMemory, mapNothing, unmapNothing);
        if (tiff == nullptr) {
            return notEncoded();
        }
        const TiffClosing closing(tiff);
        for (std::size_t page = 0; page < drawing.pages.size(); ++page) {
            const Result<CmykRaster> raster =
                rasterOf(drawing, drawing.pages[page], pixelsPerInch, *text);
            if (!raster) {
                return raster.problem();
            }
            if (!writePage(tiff, drawing, *raster, pixelsPerInch, static_cast<int>(page))) {
                return notEncoded();
            }
        }
    }
    return std::move(file.bytes);
}

}  // namespace quendal::chart
