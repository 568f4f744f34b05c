/*
 * Delivers the curves page as a PNG file, a PDF file or a printed sheet. All three go through
 * paintCurvesPage: the files by way of a bitmap that drawPage makes in the size of the user's
 * sheet, the printer directly on its device context. Inside, failing system calls in the bitmap
 * and PNG steps throw std::runtime_error, and the public writers turn that into a Result whose
 * reason starts with the path. Printing checks its calls itself and returns its failures without
 * throwing.
 */
#include "win32/curves_page_files.h"

// PRINTDLGEX needs the OLE interfaces that WIN32_LEAN_AND_MEAN leaves out.
#include <ole2.h>

#include <cderr.h>
#include <commdlg.h>
#include <wincodec.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "app/product_info.h"
#include "chart/chart_writer_loading.h"
#include "text/text_file.h"
#include "win32/curves_graphics.h"
#include "win32/wide_text.h"

namespace quendal::win32 {
namespace {

// Dots per inch, which pagePixels multiplies by the sheet's size in inches.
constexpr int kPictureResolution = 150;  // PNG: fine enough to read the report
constexpr int kPdfResolution = 300;      // PDF: sharp when printed
constexpr double kMillimetresPerInch = 25.4;

// The sheet: Letter where the user's regional settings measure in inches, A4 elsewhere.
struct SheetInches {
    double width;
    double height;
};

SheetInches userSheet() {
    wchar_t measure[4] = {};
    // If the call fails, the buffer stays zeroed and the sheet is A4.
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IMEASURE, measure, 4);
    // 1 is the U.S. system, inches: Letter; otherwise A4.
    if (measure[0] == L'1') {
        return {8.5, 11.0};
    }
    return {210.0 / kMillimetresPerInch, 297.0 / kMillimetresPerInch};
}

// Turns a Windows error code or an HRESULT into UTF-8 text that fits at the end of a longer
// message.
std::string systemReason(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length > 0 ? std::wstring(text, length) : std::wstring();
    // The system allocated this buffer for FormatMessageW, so it is freed here once the text is
    // copied; LocalFree accepts null after a failure.
    LocalFree(text);
    // System messages usually end in a full stop and a line break, which would spoil the one-line
    // reason.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L'.' || reason.back() == L' ')) {
        reason.pop_back();
    }
    // A code without a system text is still reported by number: 5 would read "error 0x00000005".
    if (reason.empty()) {
        char number[32] = {};
        std::snprintf(number, sizeof number, "error 0x%08lX", static_cast<unsigned long>(code));
        return number;
    }
    return utf8FromWide(reason);
}

void check(HRESULT result) {
    if (FAILED(result)) {
        throw std::runtime_error(systemReason(static_cast<DWORD>(result)));
    }
}

// Owns one COM reference and releases it at the end of its scope. Copying is forbidden because two
// owners would release the same reference twice. out() hands over the bare slot without releasing
// what it holds, so use it only while the pointer is empty.
template <typename T>
class ComPointer {
  public:
    ComPointer() = default;
    ~ComPointer() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    T** out() { return &pointer_; }
    T* operator->() const { return pointer_; }
    T* get() const { return pointer_; }

  private:
    T* pointer_ = nullptr;
};

// The page drawn into a top-down 32-bit bitmap of `size`.
struct PageBitmap {
    HBITMAP bitmap = nullptr;
    // Points into memory that belongs to `bitmap`, so it is valid only until the destructor
    // deletes that.
    void* bits = nullptr;
    ~PageBitmap() {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
    }
};

void drawPage(PageBitmap& made, SIZE size, const CurvesPage& page) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    // A negative height stores the top row first, the order in which both the PNG and the PDF code
    // read the rows.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    // Four bytes a pixel leave no padding at the end of a row, so a row is exactly width * 4
    // bytes.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    made.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &made.bits, nullptr, 0);
    if (made.bitmap == nullptr) {
        throw std::runtime_error(systemReason(GetLastError()));
    }
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, made.bitmap);
    paintCurvesPage(dc, {0, 0, size.cx, size.cy}, page);
    // GDI may batch its drawing; the flush makes sure it has reached the bits before the callers
    // read them directly.
    GdiFlush();
    // The bitmap has to leave the context, or PageBitmap could not delete it later.
    SelectObject(dc, old);
    DeleteDC(dc);
}

// Builds the chain from stream to encoder to frame, each step checked. All its COM objects are
// released on return or on a throw, which closes the file before the caller renames or deletes it.
void encodePng(IWICImagingFactory& factory, const std::wstring& path, const PageBitmap& drawn,
               SIZE size) {
    ComPointer<IWICStream> stream;
    check(factory.CreateStream(stream.out()));
    check(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE));
    ComPointer<IWICBitmapEncoder> encoder;
    check(factory.CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()));
    check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache));
    ComPointer<IWICBitmapFrameEncode> frame;
    check(encoder->CreateNewFrame(frame.out(), nullptr));
    check(frame->Initialize(nullptr));
    check(frame->SetSize(static_cast<UINT>(size.cx), static_cast<UINT>(size.cy)));
    // Records the physical size with the picture: 1275 pixels at 150 dots per inch show as 8.5
    // inches.
    check(frame->SetResolution(kPictureResolution, kPictureResolution));
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    // The format is passed in and out: the encoder replaces it with the nearest one it supports,
    // hence the comparison below.
    check(frame->SetPixelFormat(&format));
    const UINT stride = static_cast<UINT>(size.cx) * 4;
    if (format == GUID_WICPixelFormat32bppBGR) {
        check(frame->WritePixels(static_cast<UINT>(size.cy), stride, stride * size.cy,
                                 static_cast<BYTE*>(drawn.bits)));
    } else {
        // The encoder asked for another layout: let the imaging component convert.
        ComPointer<IWICBitmap> source;
        check(factory.CreateBitmapFromMemory(static_cast<UINT>(size.cx), static_cast<UINT>(size.cy),
                                             GUID_WICPixelFormat32bppBGR, stride, stride * size.cy,
                                             static_cast<BYTE*>(drawn.bits), source.out()));
        check(frame->WriteSource(source.get(), nullptr));
    }
    // The frame must be committed before the encoder, which then finishes the file.
    check(frame->Commit());
    check(encoder->Commit());
}

class ComScope {
  public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        // Only a successful CoInitializeEx may be balanced, and that includes S_FALSE for a thread
        // already initialised. When the thread uses another threading model the call fails, and
        // uninitialising would take away a reference held by someone else.
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    HRESULT result_;
};

// The system's calls fail here by throwing, up to the page's writers, which say so as a problem.
void writePngFile(const std::wstring& path, const CurvesPage& page) {
    // Declared first so that it is destroyed last, after the factory pointer below has been
    // released.
    const ComScope com;
    const SIZE size = pagePixels(kPictureResolution);
    PageBitmap drawn;
    drawPage(drawn, size, page);
    ComPointer<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(factory.out())));
    // Written beside its place first, so that a failure leaves any earlier file as it was.
    const std::wstring temporary = path + L".part";
    try {
        encodePng(*factory.get(), temporary, drawn, size);
    } catch (const std::runtime_error&) {
        // The partial file goes before the error travels on to writePngPage.
        DeleteFileW(temporary.c_str());
        throw;
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // Saved before DeleteFileW, which may overwrite the thread's last error.
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        throw std::runtime_error(systemReason(error));
    }
}

}  // namespace

// Adding 0.5 before the cast rounds to the nearest pixel: A4 at 150 dots per inch is 1240.16 by
// 1753.94, which gives 1240 by 1754.
SIZE pagePixels(int dotsPerInch) {
    const SheetInches sheet = userSheet();
    return {static_cast<LONG>(sheet.width * dotsPerInch + 0.5),
            static_cast<LONG>(sheet.height * dotsPerInch + 0.5)};
}

Result<void> writePngPage(const std::wstring& path, const CurvesPage& page) {
    try {
        writePngFile(path, page);
    } catch (const std::runtime_error& error) {
        return failureOf(utf8FromWide(path) + ": " + error.what());
    }
    return {};
}

Result<void> writePdfPage(const std::wstring& path, const CurvesPage& page,
                          const std::string& title) {
    const std::string name = utf8FromWide(path);
    const SheetInches sheet = userSheet();
    const SIZE size = pagePixels(kPdfResolution);
    chart::PageImage image;
    // The PDF page takes its size from the sheet in millimetres and not from the rounded pixels,
    // so Letter is exactly 8.5 * 25.4 = 215.9 wide.
    image.widthMm = sheet.width * kMillimetresPerInch;
    image.heightMm = sheet.height * kMillimetresPerInch;
    image.width = static_cast<unsigned>(size.cx);
    image.height = static_cast<unsigned>(size.cy);
    image.title = title;
    image.software = product::kName;
    try {
        // Lives only inside this block, so the bitmap is freed before the PDF is made from the
        // copied pixels.
        PageBitmap drawn;
        drawPage(drawn, size, page);
        // GDI's rows are blue, green, red and a spare byte; the PDF's picture red, green, blue.
        const std::size_t pixels = std::size_t{image.width} * image.height;
        const auto* bgrx = static_cast<const unsigned char*>(drawn.bits);
        image.rgb.resize(pixels * 3);
        // Reorders each pixel and drops the spare byte: 10, 20, 30, 0 becomes 30, 20, 10.
        for (std::size_t i = 0; i < pixels; ++i) {
            image.rgb[3 * i] = static_cast<char>(bgrx[4 * i + 2]);
            image.rgb[3 * i + 1] = static_cast<char>(bgrx[4 * i + 1]);
            image.rgb[3 * i + 2] = static_cast<char>(bgrx[4 * i]);
        }
    } catch (const std::runtime_error& error) {
        return failureOf(name + ": " + error.what());
    }
    // The writer is loaded only now, and failing to load it is reported like any other failure,
    // with no file touched yet.
    const Result<std::unique_ptr<chart::PagePdfWriter>> writer = chart::loadPagePdfWriter();
    if (!writer) {
        return failureOf(name + ": " + writer.problem().reason());
    }
    const Result<std::string> bytes = (*writer)->pdf(image);
    if (!bytes) {
        return failureOf(name + ": " + bytes.problem().reason());
    }
    // The raw pixels are no longer needed once `bytes` holds the PDF: A4 at 300 dots per inch
    // takes 2480 * 3508 * 3, about 26 million bytes.
    image.rgb = std::string();
    // Into a temporary file beside it and renamed over it: an earlier file stays whole.
    return writeFileReplacing(name, *bytes);  // its reason names the file
}

// Shows the print dialog and prints one page on the printer chosen there. Cancelling counts as
// success, so the caller has nothing to report.
Result<void> printCurvesPage(HWND owner, const CurvesPage& page, const std::wstring& documentName) {
    PRINTDLGEXW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner;
    // Without a printer the box below says so, with the reason, in place of the dialog's own.
    options.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE | PD_NOWARNING;
    options.nStartPage = START_PAGE_GENERAL;
    options.nCopies = 1;
    const HRESULT shown = PrintDlgExW(&options);
    // Read straight after the dialog, as it tells why the most recent common dialog failed; it is
    // 0 after a plain cancel.
    const DWORD refused = CommDlgExtendedError();
    // The dialog leaves its two memory handles and the printer's context to the caller, also when
    // the user cancels, so both ways out call this.
    const auto release = [&options] {
        if (options.hDevMode != nullptr) {
            GlobalFree(options.hDevMode);
        }
        if (options.hDevNames != nullptr) {
            GlobalFree(options.hDevNames);
        }
        if (options.hDC != nullptr) {
            DeleteDC(options.hDC);
        }
    };
    // Closing the dialog without printing succeeds as a call, so the result action must be checked
    // as well.
    if (FAILED(shown) || options.dwResultAction != PD_RESULT_PRINT || options.hDC == nullptr) {
        release();
        // Where no printer is installed the dialog is never shown and says nothing itself.
        if (refused == PDERR_NODEFAULTPRN || refused == PDERR_NODEVICES) {
            return failureOf("no printer is installed");
        }
        if (refused != 0) {
            char code[48] = {};
            std::snprintf(code, sizeof code, "the print dialog failed (error 0x%04lX)",
                          static_cast<unsigned long>(refused));
            return failureOf(code);
        }
        if (FAILED(shown)) {
            return failureOf(systemReason(static_cast<DWORD>(shown)));
        }
        return {};  // cancelled
    }
    const HDC printer = options.hDC;
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = documentName.c_str();
    bool printed = StartDocW(printer, &document) > 0;
    if (printed) {
        printed = StartPage(printer) > 0;
        if (printed) {
            // The target is the printable area in the printer's own pixels, so the page scales to
            // its width whatever the resolution or paper.
            paintCurvesPage(
                printer, {0, 0, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)},
                page);
            printed = EndPage(printer) > 0;
        }
        if (printed) {
            EndDoc(printer);
        } else {
            // A job whose page could not be started or ended is dropped instead of being sent to
            // the printer in part.
            AbortDoc(printer);
        }
    }
    const DWORD error = GetLastError();
    release();
    if (!printed) {
        return failureOf(systemReason(error));
    }
    return {};
}

}  // namespace quendal::win32
