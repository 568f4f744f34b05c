// The chart's PDF, made by libharu in memory so that the caller saves it whole or not at all.

#include <hpdf.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "chart/chart_files.h"

namespace quendal::chart {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Helvetica's ascender and descender, in thousandths of the font size.
constexpr double kAscent = 0.718;
constexpr double kDescent = 0.207;

// libharu reports errors through a callback; the first one is kept and told after the call.
struct HaruError {
    HPDF_STATUS code = HPDF_OK;
    HPDF_STATUS detail = HPDF_OK;
};

void recordError(HPDF_STATUS code, HPDF_STATUS detail, void* data) {
    auto* error = static_cast<HaruError*>(data);
    if (error->code == HPDF_OK) {
        error->code = code;
        error->detail = detail;
    }
}

class Document {
  public:
    Document() : pdf_(HPDF_New(recordError, &error_)) {}
    ~Document() {
        if (pdf_ != nullptr) {
            HPDF_Free(pdf_);
        }
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    HPDF_Doc get() const { return pdf_; }
    /// Whether libharu has reported no error since the document began (and it began at all).
    bool fine() const { return pdf_ != nullptr && error_.code == HPDF_OK; }
    /// What went wrong, when not fine().
    Problem problem() const {
        if (pdf_ == nullptr) {
            return failureOf("libharu could not start a PDF for the chart");
        }
        return failureOf("libharu could not write the chart (error 0x" + hex(error_.code) + ", " +
                         std::to_string(error_.detail) + ")");
    }

  private:
    static std::string hex(HPDF_STATUS code) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string text;
        for (int shift = 12; shift >= 0; shift -= 4) {
            text += kDigits[(code >> shift) & 0xF];
        }
        return text;
    }

    HaruError error_;
    HPDF_Doc pdf_;
};

float points(double mm) {
    return static_cast<float>(mm * kPointsPerMm);
}

void fill(HPDF_Page page, const DrawnFill& fill, double pageHeightMm) {
    HPDF_Page_SetCMYKFill(
        page, static_cast<float>(fill.cyan / 100), static_cast<float>(fill.magenta / 100),
        static_cast<float>(fill.yellow / 100), static_cast<float>(fill.black / 100));
    HPDF_Page_Rectangle(page, points(fill.x), points(pageHeightMm - fill.y - fill.height),
                        points(fill.width), points(fill.height));
    HPDF_Page_Fill(page);
}

void mark(HPDF_Page page, const DrawnMark& mark, double pageHeightMm) {
    const float left = points(mark.x);
    const float top = points(pageHeightMm - mark.y);
    const float bottom = points(pageHeightMm - mark.y - mark.height);
    HPDF_Page_SetCMYKFill(page, 0, 0, 0, 1);
    HPDF_Page_MoveTo(page, left, top);
    HPDF_Page_LineTo(page, points(mark.x + mark.width), (top + bottom) / 2);
    HPDF_Page_LineTo(page, left, bottom);
    HPDF_Page_ClosePath(page);
    HPDF_Page_Fill(page);
}

void write(HPDF_Page page, HPDF_Font font, const DrawnText& text, double pageHeightMm) {
    const float boxWidth = points(text.width);
    const float boxHeight = points(text.height);
    float size = static_cast<float>(boxHeight / (kAscent + kDescent));
    HPDF_Page_SetFontAndSize(page, font, size);
    float width = HPDF_Page_TextWidth(page, text.text.c_str());
    if (width > boxWidth) {
        size *= boxWidth / width;
        HPDF_Page_SetFontAndSize(page, font, size);
        width = HPDF_Page_TextWidth(page, text.text.c_str());
    }
    const float left = points(text.x) + (text.centred ? std::max(0.0F, boxWidth - width) / 2 : 0);
    const float bottom = points(pageHeightMm - text.y - text.height);
    const float baseline = bottom +
                           (boxHeight - size * static_cast<float>(kAscent + kDescent)) / 2 +
                           size * static_cast<float>(kDescent);
    HPDF_Page_SetCMYKFill(page, 0, 0, 0, 1);
    HPDF_Page_BeginText(page);
    HPDF_Page_TextOut(page, left, baseline, text.text.c_str());
    HPDF_Page_EndText(page);
}

Result<std::string> savedBytes(const Document& document) {
    HPDF_SaveToStream(document.get());
    if (!document.fine()) {
        return document.problem();
    }
    std::string bytes(HPDF_GetStreamSize(document.get()), '\0');
    auto size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ReadFromStream(document.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (!document.fine()) {
        return document.problem();
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace

Result<std::string> pdfPageImageBytes(const PageImage& image) {
    if (image.width == 0 || image.height == 0 ||
        image.rgb.size() != std::size_t{image.width} * image.height * 3) {
        return failureOf("the page's picture does not match its size");
    }
    Document document;
    if (!document.fine()) {
        return document.problem();
    }
    HPDF_Doc pdf = document.get();
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, image.title.c_str());
    HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, image.software.c_str());
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetWidth(page, points(image.widthMm));
    HPDF_Page_SetHeight(page, points(image.heightMm));
    HPDF_Image picture =
        HPDF_LoadRawImageFromMem(pdf, reinterpret_cast<const HPDF_BYTE*>(image.rgb.data()),
                                 image.width, image.height, HPDF_CS_DEVICE_RGB, 8);
    if (!document.fine()) {
        return document.problem();
    }
    HPDF_Page_DrawImage(page, picture, 0, 0, points(image.widthMm), points(image.heightMm));
    if (!document.fine()) {
        return document.problem();
    }
    return savedBytes(document);
}

Result<std::string> pdfChartBytes(const ChartDrawing& drawing, bool compressed) {
    Document document;
    if (!document.fine()) {
        return document.problem();
    }
    HPDF_Doc pdf = document.get();
    HPDF_SetCompressionMode(pdf, compressed ? HPDF_COMP_ALL : HPDF_COMP_NONE);
    HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, drawing.name.c_str());
    HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, drawing.software.c_str());
    HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", nullptr);
    if (!document.fine()) {
        return document.problem();
    }
    for (const DrawnPage& drawn : drawing.pages) {
        HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_SetWidth(page, points(drawing.widthMm));
        HPDF_Page_SetHeight(page, points(drawing.heightMm));
        for (const DrawnFill& patch : drawn.fills) {
            fill(page, patch, drawing.heightMm);
        }
        for (const DrawnMark& drawnMark : drawn.marks) {
            mark(page, drawnMark, drawing.heightMm);
        }
        for (const DrawnText& text : drawn.texts) {
            write(page, font, text, drawing.heightMm);
        }
        if (!document.fine()) {
            return document.problem();
        }
    }
    return savedBytes(document);
}

}  // namespace quendal::chart
