#include "win32/curves_window.h"

#include <commctrl.h>

#include <exception>
#include <optional>
#include <stdexcept>

#include "app/earlier_run_boxes.h"
#include "app/encoding_entries.h"
#include "app/messages.h"
#include "app/page_writer.h"
#include "text/file_error.h"
#include "text/native_path.h"
#include "text/number_text.h"
#include "text/todays_date.h"
#include "win32/curves_graphics.h"
#include "win32/curves_page_files.h"
#include "win32/curves_window_ids.h"
#include "win32/wide_text.h"

namespace quendal::win32 {
namespace {

constexpr wchar_t kChartClass[] = L"QuendalCurvesChart";
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 620;
constexpr int kMargin = 8;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 20;
// The report opens with room for its table and the first steps that do not rise.
constexpr int kReportLinesShown = 11;
constexpr int kChartLeastHeight = 260;

constexpr char kNoCurvesYet[] = "Build a Quendal file to see its curves and ramp report here.";
constexpr char kPageNotWritten[] = "The curves page could not be written.";
constexpr char kPageNotPrinted[] = "The curves page could not be printed.";
constexpr char kPageTypeRefused[] =
    "The curves page can be written as PNG or PDF only in this build.";
constexpr char kPageTypeReason[] = ": end the name with .png or .pdf, or with no extension";

// Boxes shown from this window sit over it, not over the main window.
class OwnerScope {
  public:
    OwnerScope(Win32Platform& platform, HWND owner)
        : platform_(platform), before_(platform.owner()) {
        platform_.setOwner(owner);
    }
    ~OwnerScope() { platform_.setOwner(before_); }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

  private:
    Win32Platform& platform_;
    HWND before_;
};

std::wstring suggestedPageName(const std::string& densityPath) {
    const std::filesystem::path density = nativePath(densityPath);
    std::string stem = pathText(density.filename());
    constexpr std::string_view kDensityEnding = ".den.txt";
    if (stem.size() > kDensityEnding.size() &&
        _stricmp(stem.c_str() + stem.size() - kDensityEnding.size(), kDensityEnding.data()) == 0) {
        stem.resize(stem.size() - kDensityEnding.size());
    } else {
        stem = pathText(density.stem());
    }
    return wideFromUtf8(pathText(density.parent_path() / nativePath(stem + "_curves.png")));
}

}  // namespace

CurvesWindow::CurvesWindow(HINSTANCE instance, Win32Platform& platform)
    : instance_(instance), platform_(platform) {}

CurvesWindow::~CurvesWindow() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    for (HFONT font : {font_, reportFont_}) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
}

int CurvesWindow::scaled(int pixels) const {
    return MulDiv(pixels, dpi_, 96);
}

void CurvesWindow::show(HWND owner) {
    if (window_ == nullptr) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = instance_;
        windowClass.hIcon = LoadIconW(instance_, L"IDI_ICON1");
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kCurvesWindowClass;
        RegisterClassExW(&windowClass);
        WNDCLASSEXW chartClass{};
        chartClass.cbSize = sizeof chartClass;
        chartClass.lpfnWndProc = chartProcedure;
        chartClass.hInstance = instance_;
        chartClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        chartClass.lpszClassName = kChartClass;
        RegisterClassExW(&chartClass);

        const HDC screen = GetDC(nullptr);
        dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
        RECT frame{0, 0, scaled(kWindowWidth), scaled(kWindowHeight)};
        AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
        window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kCurvesWindowClass, kCurvesWindowCaption,
                                  style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, owner, nullptr, instance_, this);
        if (window_ == nullptr) {
            return;
        }
        redraw();
    }
    if (IsIconic(window_)) {
        ShowWindow(window_, SW_RESTORE);
    }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // The first control that can act takes the focus, the report when nothing else can.
    for (HWND control : {compareWith_, export_, report_}) {
        if (IsWindowEnabled(control)) {
            SetFocus(control);
            break;
        }
    }
}

LRESULT CALLBACK CurvesWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<CurvesWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CurvesWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT CALLBACK CurvesWindow::chartProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_PAINT) {
        auto* self =
            reinterpret_cast<CurvesWindow*>(GetWindowLongPtrW(GetParent(window), GWLP_USERDATA));
        if (self != nullptr) {
            self->paintChart(window);
            return 0;
        }
    }
    if (message == WM_ERASEBKGND) {
        return 1;  // painted whole, through a bitmap, so nothing flickers
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CurvesWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            createControls();
            return 0;
        case WM_SIZE:
            layOut(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {scaled(420), scaled(kChartLeastHeight + 160)};
            return 0;
        }
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                switch (LOWORD(wParam)) {
                    case kIdCompareWith:
                        compareWithChosenFile();
                        return 0;
                    case kIdClearComparison:
                        clearComparison();
                        return 0;
                    case kIdExport:
                        exportPage();
                        return 0;
                    case kIdPrint:
                        printPage();
                        return 0;
                    default:
                        break;
                }
            }
            return 0;
        case WM_CTLCOLORSTATIC:
            // The read-only report keeps a text area's window colour.
            if (reinterpret_cast<HWND>(lParam) == report_) {
                const HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_CLOSE:
            // Closing hides it: the comparison stays for the next time it is shown.
            ShowWindow(window_, SW_HIDE);
            if (HWND owner = GetWindow(window_, GW_OWNER); owner != nullptr) {
                SetForegroundWindow(owner);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void CurvesWindow::createControls() {
    const int pointHeight = -MulDiv(8, dpi_, 72);
    font_ = CreateFontW(pointHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    reportFont_ = CreateFontW(-MulDiv(9, dpi_, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    const auto button = [this](const wchar_t* text, int id) {
        const HWND made = CreateWindowExW(
            0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 10, 10,
            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return made;
    };
    // Creation order is the order Tab walks.
    compareWith_ = button(L"Compare With...", kIdCompareWith);
    clearComparison_ = button(L"Clear Comparison", kIdClearComparison);
    export_ = button(L"Export...", kIdExport);
    print_ = button(L"Print...", kIdPrint);
    chart_ = CreateWindowExW(0, kChartClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, window_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdCurvesChart)),
                             instance_, nullptr);
    report_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
            ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL,
        0, 0, 10, 10, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdRampReport)),
        instance_, nullptr);
    SendMessageW(report_, WM_SETFONT, reinterpret_cast<WPARAM>(reportFont_), FALSE);
    SendMessageW(report_, EM_SETLIMITTEXT, 0, 0);
}

void CurvesWindow::layOut(int width, int height) {
    if (chart_ == nullptr) {
        return;
    }
    const int margin = scaled(kMargin);
    const int buttonHeight = scaled(kButtonHeight);
    const auto buttonWidth = [this](HWND button) {
        wchar_t text[64] = {};
        const int length = GetWindowTextW(button, text, 64);
        const HDC dc = GetDC(button);
        const HGDIOBJ old = SelectObject(dc, font_);
        SIZE extent{};
        GetTextExtentPoint32W(dc, text, length, &extent);
        SelectObject(dc, old);
        ReleaseDC(button, dc);
        return std::max<int>(extent.cx + scaled(kButtonPadding), scaled(75));
    };
    int left = margin;
    for (HWND button : {compareWith_, clearComparison_}) {
        const int w = buttonWidth(button);
        MoveWindow(button, left, margin, w, buttonHeight, TRUE);
        left += w + margin;
    }
    int right = width - margin;
    for (HWND button : {print_, export_}) {
        const int w = buttonWidth(button);
        right -= w;
        MoveWindow(button, right, margin, w, buttonHeight, TRUE);
        right -= margin;
    }
    const HDC dc = GetDC(report_);
    const HGDIOBJ old = SelectObject(dc, reportFont_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(report_, dc);
    const int top = margin + buttonHeight + margin;
    int reportHeight = metrics.tmHeight * kReportLinesShown + GetSystemMetrics(SM_CYHSCROLL) +
                       4 * GetSystemMetrics(SM_CYEDGE);
    const int room = height - top - margin;
    reportHeight = std::max(0, std::min(reportHeight, room - scaled(kChartLeastHeight) - margin));
    const int chartHeight = std::max(0, room - reportHeight - margin);
    MoveWindow(chart_, margin, top, std::max(0, width - 2 * margin), chartHeight, TRUE);
    MoveWindow(report_, margin, top + chartHeight + margin, std::max(0, width - 2 * margin),
               reportHeight, TRUE);
}

RealFormatter CurvesWindow::formatter() const {
    return realFormatter(platform_.locale().decimalSeparator);
}

void CurvesWindow::showCurves(const WindowState& state) {
    if (shownGeneration_ == state.builtCurvesGeneration) {
        return;
    }
    shownGeneration_ = state.builtCurvesGeneration;
    curves_ = state.builtCurves;
    inputName_ = state.labelDensityFileName;
    inputPath_ = state.labelRealFileName;
    redraw();
}

// A comparison outlives builds and opens: the next build is compared with the same file.
void CurvesWindow::redraw() {
    if (!curves_) {
        model_.reset();
    } else {
        model_ = curvesChartModel(*curves_, earlier_ ? &earlier_->curves : nullptr);
    }
    if (window_ == nullptr) {
        return;
    }
    const std::wstring report =
        curves_
            ? wideLines(curvesReportLines(*curves_, earlier_ ? &*earlier_ : nullptr, formatter()))
            : std::wstring();
    SetWindowTextW(report_, report.c_str());
    SetWindowTextW(chart_,
                   model_ ? chartDescription(*model_).c_str() : wideFromUtf8(kNoCurvesYet).c_str());
    InvalidateRect(chart_, nullptr, FALSE);
    updateButtons();
}

void CurvesWindow::updateButtons() {
    const bool shown = curves_.has_value();
    const HWND focused = GetFocus();
    EnableWindow(compareWith_, shown);
    EnableWindow(clearComparison_, shown && earlier_.has_value());
    EnableWindow(export_, shown);
    EnableWindow(print_, shown);
    // A button that lost its use gives the focus to the report, not to nowhere.
    if (focused != nullptr && !IsWindowEnabled(focused) && IsChild(window_, focused)) {
        SetFocus(shown ? compareWith_ : report_);
    }
}

void CurvesWindow::paintChart(HWND chart) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(chart, &paint);
    RECT client{};
    GetClientRect(chart, &client);
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                                  std::max<LONG>(client.bottom, 1));
    const HGDIOBJ old = SelectObject(memory, bitmap);
    FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (model_) {
        paintCurvesChart(memory, client, *model_, dpi_ / 96.0, platform_.locale().decimalSeparator);
    } else {
        const HGDIOBJ oldFont = SelectObject(memory, font_);
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, GetSysColor(COLOR_GRAYTEXT));
        const std::wstring text = wideFromUtf8(kNoCurvesYet);
        RECT area = client;
        DrawTextW(memory, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(memory, oldFont);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(chart, &paint);
}

bool CurvesWindow::translate(MSG& message) {
    if (window_ == nullptr || !IsWindowVisible(window_) ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    if (message.message == WM_KEYDOWN &&
        (message.wParam == VK_ESCAPE ||
         (message.wParam == 'W' && (GetKeyState(VK_CONTROL) & 0x8000) != 0))) {
        SendMessageW(window_, WM_CLOSE, 0, 0);
        return true;
    }
    return IsDialogMessageW(window_, &message) != 0;
}

void CurvesWindow::compareWithChosenFile() {
    if (!curves_) {
        return;
    }
    const OwnerScope scope(platform_, window_);
    const OpenDialogResult choice =
        platform_.openDensityFileDialog(L"Compare With an Earlier Run", true);
    if (!choice.accepted) {
        return;
    }
    try {
        std::optional<EarlierRun> earlier =
            readEarlierRun(platform_, choice.path, encodingOfEntry(choice.encodingIndex), *curves_);
        if (earlier) {
            earlier_ = std::move(*earlier);
            redraw();
        }
    } catch (const std::exception& error) {
        platform_.unexpectedErrorBox(messages::unexpectedErrorText(error));
    }
}

void CurvesWindow::clearComparison() {
    earlier_.reset();
    redraw();
}

CurvesPage CurvesWindow::page() const {
    return curvesPage(inputName_, todaysDate(), *curves_, earlier_ ? &*earlier_ : nullptr,
                      platform_.locale().decimalSeparator);
}

void CurvesWindow::exportPage() {
    if (!curves_) {
        return;
    }
    const OwnerScope scope(platform_, window_);
    // Each density file is first offered a page named after it, in its folder; after that, the
    // user's own choice for it.
    if (exportSuggestedFor_ != inputPath_ || exportPath_.empty()) {
        exportSuggestedFor_ = inputPath_;
        exportPath_ = suggestedPageName(inputPath_);
    }
    const std::optional<std::wstring> chosen = platform_.exportPageDialog(exportPath_);
    if (!chosen) {
        return;
    }
    const std::string path = utf8FromWide(*chosen);
    const std::optional<PageFormat> format = pageFormatOf(path);
    if (format != PageFormat::Png && format != PageFormat::Pdf) {
        platform_.errorBox(messages::errorBoxText(kPageTypeRefused),
                           pathText(nativePath(path).filename()) + kPageTypeReason);
        return;
    }
    exportPath_ = *chosen;
    try {
        if (format == PageFormat::Pdf) {
            writePdfPage(*chosen, page(), "Curves of " + inputName_);
        } else {
            writePngPage(*chosen, page());
        }
    } catch (const FileError& error) {
        platform_.errorBox(messages::errorBoxText(kPageNotWritten), error.what());  // names it
    } catch (const std::runtime_error& error) {
        platform_.errorBox(messages::errorBoxText(kPageNotWritten), path + ": " + error.what());
    }
}

void CurvesWindow::printPage() {
    if (!curves_) {
        return;
    }
    const OwnerScope scope(platform_, window_);
    try {
        printCurvesPage(window_, page(), L"Curves of " + wideFromUtf8(inputName_));
    } catch (const std::runtime_error& error) {
        platform_.errorBox(messages::errorBoxText(kPageNotPrinted), error.what());
    }
}

}  // namespace quendal::win32
