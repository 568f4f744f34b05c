#include "chart/text_raster.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quendal::chart {

namespace {

#ifdef _WIN32

// DejaVu Sans, shipped beside this module, so that the labels are drawn as on Linux; Windows
// has no fontconfig to find it.
Result<std::filesystem::path> sansFontFile() {
    static const char anchor = 0;  // an address inside this module
    HMODULE self = nullptr;
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = 0;
    if (GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(&anchor), &self) != 0) {
        while ((length = GetModuleFileNameW(self, name.data(), static_cast<DWORD>(name.size()))) ==
               name.size()) {
            name.resize(name.size() * 2);
        }
    }
    if (length == 0) {
        return failureOf("the chart writer cannot find its own folder to find its font");
    }
    name.resize(length);
    const std::filesystem::path file =
        std::filesystem::path(name).parent_path() / L"DejaVuSans.ttf";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return failureOf(
            "no font is installed beside the chart writer to label the chart "
            "(DejaVuSans.ttf)");
    }
    return file;
}

#else

// The font file the build names: the same face on every machine, whatever fontconfig would match.
Result<std::filesystem::path> sansFontFile() {
    const std::filesystem::path file = QUENDAL_CHART_FONT_FILE;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return failureOf("the font " + file.string() +
                         " that labels the chart is not installed (fonts-dejavu-core)");
    }
    return file;
}

#endif

// The name as the user is shown it, UTF-8 as all text the program holds.
std::string fileText(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

// The pixel box of a text, rounded as fills are.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

PixelBox pixelBox(const DrawnText& text, double pixelsPerMm) {
    return {static_cast<int>(std::lround(text.x * pixelsPerMm)),
            static_cast<int>(std::lround(text.y * pixelsPerMm)),
            static_cast<int>(std::lround((text.x + text.width) * pixelsPerMm)),
            static_cast<int>(std::lround((text.y + text.height) * pixelsPerMm))};
}

}  // namespace

struct TextRaster::Font {
    // FreeType reads the face from here for as long as it is open; read by the file's wide name
    // on Windows, which FreeType's own narrow open would not reach.
    std::vector<char> bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Font() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    // Whether the face took the size.
    bool setHeight(int pixels) {
        return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(pixels, 1))) == 0;
    }

    // The advance of `text` in whole pixels at the size set.
    long advance(const std::string& text) {
        long width = 0;
        for (const char c : text) {
            if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) == 0) {
                width += face->glyph->advance.x >> 6;
            }
        }
        return width;
    }
};

Result<TextRaster> TextRaster::load() {
    const Result<std::filesystem::path> file = sansFontFile();
    if (!file) {
        return file.problem();
    }
    auto font = std::make_unique<Font>();
    std::ifstream in(*file, std::ios::binary);
    font->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        font->bytes.clear();
    }
    if (font->bytes.empty() || FT_Init_FreeType(&font->library) != 0 ||
        FT_New_Memory_Face(font->library, reinterpret_cast<const FT_Byte*>(font->bytes.data()),
                           static_cast<FT_Long>(font->bytes.size()), 0, &font->face) != 0) {
        return failureOf("the font " + fileText(*file) + " cannot be loaded for the chart");
    }
    return TextRaster(std::move(font));
}

TextRaster::TextRaster(std::unique_ptr<Font> font) : font_(std::move(font)) {}
TextRaster::~TextRaster() = default;
TextRaster::TextRaster(TextRaster&&) noexcept = default;
TextRaster& TextRaster::operator=(TextRaster&&) noexcept = default;

Result<void> TextRaster::draw(const DrawnText& text, double pixelsPerMm, CmykRaster& raster) {
    const PixelBox box = pixelBox(text, pixelsPerMm);
    const int boxWidth = box.right - box.left;
    const int boxHeight = box.bottom - box.top;
    // A line's ascent and descent together take about 1.17 of the pixel size in DejaVu Sans.
    int size = static_cast<int>(boxHeight / 1.2);
    if (!font_->setHeight(size)) {
        return failureOf("the chart's font cannot be scaled");
    }
    long width = font_->advance(text.text);
    if (width > boxWidth) {
        size = static_cast<int>(size * static_cast<double>(boxWidth) / static_cast<double>(width));
        if (!font_->setHeight(size)) {
            return failureOf("the chart's font cannot be scaled");
        }
        width = font_->advance(text.text);
    }
    FT_Face face = font_->face;
    const long ascent = face->size->metrics.ascender >> 6;
    const long descent = -(face->size->metrics.descender >> 6);
    const long baseline = box.top + (boxHeight - (ascent + descent)) / 2 + ascent;
    long penX = box.left + (text.centred ? std::max(0L, boxWidth - width) / 2 : 0);
    for (const char c : text.text) {
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const long y = baseline - glyph->bitmap_top + static_cast<long>(row);
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const long x = penX + glyph->bitmap_left + static_cast<long>(column);
                if (x < box.left || x >= box.right || y < box.top || y >= box.bottom ||
                    x >= raster.width || y >= raster.height) {
                    continue;
                }
                const std::uint8_t ink =
                    bitmap.buffer[static_cast<long>(row) * bitmap.pitch + column];
                std::uint8_t& black =
                    raster.pixels[(static_cast<std::size_t>(y) * raster.width + x) * 4 + 3];
                black = std::max(black, ink);
            }
        }
        penX += glyph->advance.x >> 6;
    }
    return {};
}

}  // namespace quendal::chart
