/*
 * Builds one top-level window lazily and feeds its child controls from the state that the handlers
 * keep. show() creates the frame, and WM_CREATE makes the controls in the table's order while
 * WM_SIZE places them. A button's WM_COMMAND goes through click() to the handlers, and showState()
 * copies their state into the controls, while paintChart() reads it afresh at each repaint. The
 * state lives outside the window, so builds may arrive before the window exists and closing loses
 * nothing. controls_ is indexed by the CurvesControl value, and dpi_ must be set before creation
 * because fonts and sizes derive from it.
 */
#include "win32/curves_window.h"

#include <commctrl.h>

#include <algorithm>

#include "app/curves_window_layout.h"
#include "win32/curves_graphics.h"
#include "win32/curves_page_files.h"
#include "win32/curves_window_ids.h"
#include "win32/keyboard.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace quendal::win32 {
namespace {

constexpr wchar_t kChartClass[] = L"QuendalCurvesChart";
constexpr int kButtonPointSize = 8;

// Boxes shown from this window sit over it, not over the main window.
class OwnerScope {
  public:
    // Keeps the owner found on entry for the destructor to put back, so it is restored on an early
    // return or an exception too. Scopes may nest; a copy would restore twice, hence the deleted
    // copies.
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

// Gives none for an identifier outside the table, such as the 0 that buttonOfEnter returns when no
// button has the focus; click() then does nothing.
std::optional<CurvesControl> controlOfId(int id) {
    for (const CurvesControlRow& row : kCurvesControls) {
        if (curvesControlId(row.control) == id) {
            return row.control;
        }
    }
    return std::nullopt;
}

// Anything but Pdf is written as PNG, so a format added to the offered list needs its own branch
// here. The title reaches only the PDF.
Result<void> writePageFile(const std::string& path, PageFormat format, const CurvesPage& page,
                           const std::string& title) {
    const std::wstring wide = wideFromUtf8(path);
    return format == PageFormat::Pdf ? writePdfPage(wide, page, title) : writePngPage(wide, page);
}

// Measures the bare text, without room for the button's edges. The buffer holds 63 characters and
// the terminator, so a longer caption is measured by its beginning only. The font must be selected
// first, since a fresh DC carries the system font, and the old one goes back before the DC is
// released.
int captionWidth(HWND button, HFONT font) {
    wchar_t text[64] = {};
    const int length = GetWindowTextW(button, text, 64);
    const HDC dc = GetDC(button);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text, length, &extent);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    return extent.cx;
}

}  // namespace

// The callbacks from curvesPlatform() capture this object, but window_ is declared after handlers_
// and has no value yet at this point; they may only be stored here and called later.
CurvesWindow::CurvesWindow(HINSTANCE instance, Win32Platform& platform)
    : instance_(instance), platform_(platform), handlers_(platform, curvesPlatform()) {}

// The window goes before the fonts, because its controls still refer to them until they are
// destroyed.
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

// Rounds to the nearest pixel: 10 at 120 DPI is 12.5 and becomes 13.
int CurvesWindow::scaled(int pixels) const {
    return MulDiv(pixels, dpi_, 96);
}

// Null until createControls() has made the control, which layOut() relies on.
HWND CurvesWindow::control(CurvesControl control) const {
    return controls_[static_cast<std::size_t>(control)];
}

void CurvesWindow::show(HWND owner) {
    if (window_ == nullptr) {
        registerWindowClass(instance_, kCurvesWindowClass, windowProcedure, true);
        registerWindowClass(instance_, kChartClass, chartProcedure, false);
        const HDC screen = GetDC(nullptr);
        // Read before CreateWindowExW, which sends WM_CREATE from within the call:
        // createControls() already needs the DPI for its fonts.
        dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
        // The table's size is the client area's. AdjustWindowRectEx moves the left and top edges
        // below zero, so the outer size is taken as a difference of edges.
        RECT frame{0, 0, scaled(kCurvesWindowWidth), scaled(kCurvesWindowHeight)};
        AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
        const std::wstring caption = wideFromUtf8(kCurvesWindowCaption);
        window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kCurvesWindowClass, caption.c_str(), style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, owner, nullptr, instance_, this);
        // On failure window_ is null again, so the next show() makes a new attempt.
        if (window_ == nullptr) {
            return;
        }
        // Catches up with whatever the handlers learnt earlier, when showState() had no window to
        // fill.
        showState();
    }
    // SW_SHOW alone would leave a minimised window minimised.
    if (IsIconic(window_)) {
        ShowWindow(window_, SW_RESTORE);
    }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(control(handlers_.firstFocus()));
}

LRESULT CALLBACK CurvesWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    CurvesWindow* self = ownerOf<CurvesWindow>(window, message, lParam);
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Set from the message itself, since createControls() needs the handle as parent before
    // CreateWindowExW has returned it.
    self->window_ = window;
    return self->handle(message, wParam, lParam);
}

LRESULT CALLBACK CurvesWindow::chartProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_PAINT) {
        // The chart stores no pointer of its own and borrows its parent's, so it must stay a
        // direct child of the Curves window.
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
            // The least size is meant for the client area, while ptMinTrackSize limits the whole
            // frame, so the frame is added first.
            RECT least{0, 0, scaled(kCurvesLeastWidth), scaled(kCurvesLeastHeight)};
            AdjustWindowRectEx(&least, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {least.right - least.left, least.bottom - least.top};
            return 0;
        }
        case WM_COMMAND:
            // BN_CLICKED is 0; the report's own EN_ notifications come with other codes and are
            // passed over.
            if (HIWORD(wParam) == BN_CLICKED) {
                // Enter comes as IDOK from the dialog manager while no button is the default.
                click(LOWORD(wParam) == IDOK ? buttonOfEnter(window_) : LOWORD(wParam));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
            // The read-only report keeps a text area's window colour.
            if (reinterpret_cast<HWND>(lParam) == control(CurvesControl::rampReport)) {
                const HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                // The two colours cover only the text's cells; this brush fills the rest. It
                // belongs to the system and must not be deleted.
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
    // A negative height asks for the character height without internal leading: 8 points at 96 DPI
    // are 10.67, so -11. The report's 9 points give -12.
    font_ = CreateFontW(-MulDiv(kButtonPointSize, dpi_, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    reportFont_ = CreateFontW(-MulDiv(9, dpi_, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    // Created in the order Tab walks, which is the table's.
    for (const CurvesControlRow& row : kCurvesControls) {
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(curvesControlId(row.control)));
        HWND made = nullptr;
        switch (row.kind) {
            case CurvesControlKind::Button:
                // The 10 by 10 size is provisional; layOut() gives each control its real place.
                made = CreateWindowExW(0, L"BUTTON", wideFromUtf8(row.text).c_str(),
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 10,
                                       10, window_, id, instance_, nullptr);
                SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
                break;
            case CurvesControlKind::Chart:
                made = CreateWindowExW(0, kChartClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                       window_, id, instance_, nullptr);
                break;
            case CurvesControlKind::Report:
                made = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL |
                                           WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                                           ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL,
                                       0, 0, 10, 10, window_, id, instance_, nullptr);
                SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(reportFont_), FALSE);
                // Zero asks for the largest limit the edit control allows, not for an empty one.
                SendMessageW(made, EM_SETLIMITTEXT, 0, 0);
                break;
        }
        controls_[static_cast<std::size_t>(row.control)] = made;
    }
}

void CurvesWindow::layOut(int width, int height) {
    // A missing report means createControls() has not run, so there is nothing to measure or move.
    const HWND report = control(CurvesControl::rampReport);
    if (report == nullptr) {
        return;
    }
    CurvesWindowMeasures sizes;
    sizes.scale = dpi_ / 96.0;
    for (const CurvesControlRow& row : kCurvesControls) {
        if (row.kind == CurvesControlKind::Button) {
            sizes.captionWidths[static_cast<std::size_t>(row.control)] =
                captionWidth(control(row.control), font_);
        }
    }
    const HDC dc = GetDC(report);
    const HGDIOBJ old = SelectObject(dc, reportFont_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(report, dc);
    // An outer height: the text lines, the horizontal scroll bar and four edge heights, of which
    // the sunken border takes one above and one below.
    sizes.reportHeight = metrics.tmHeight * kReportLinesShown + GetSystemMetrics(SM_CYHSCROLL) +
                         4 * GetSystemMetrics(SM_CYEDGE);
    const auto places = layOutCurvesWindow(width, height, sizes);
    for (const CurvesControlRow& row : kCurvesControls) {
        const PixelBox& place = places[static_cast<std::size_t>(row.control)];
        MoveWindow(control(row.control), place.left, place.top, place.width, place.height, TRUE);
    }
}

void CurvesWindow::showCurves(const WindowState& state) {
    // Works without a window too: the handlers take the build in, and show() displays it later.
    if (handlers_.followBuild(state)) {
        showState();
    }
}

void CurvesWindow::click(int id) {
    const std::optional<CurvesControl> clicked = controlOfId(id);
    if (!clicked) {
        return;
    }
    // Lives until the handler has returned, so an unexpected error's box also sits over this
    // window.
    const OwnerScope scope(platform_, window_);
    runHandler(*this, [this, &clicked] { handlers_.click(*clicked); });
}

void CurvesWindow::showState() {
    if (window_ == nullptr) {
        return;
    }
    const CurvesWindowState& state = handlers_.state();
    SetWindowTextW(control(CurvesControl::rampReport), wideLines(state.rampReport).c_str());
    const HWND chart = control(CurvesControl::curvesChart);
    // This text is not drawn by paintChart(); it describes the chart to whoever asks for the
    // window's text.
    SetWindowTextW(chart, state.curvesChart ? chartDescription(*state.curvesChart).c_str()
                                            : wideFromUtf8(kNoCurvesYet).c_str());
    InvalidateRect(chart, nullptr, FALSE);
    // Read before the loop, because disabling the focused control can take the focus away and
    // GetFocus would no longer name it.
    const HWND focused = GetFocus();
    for (const CurvesControlRow& row : kCurvesControls) {
        EnableWindow(control(row.control), handlers_.enabled(row.control) ? TRUE : FALSE);
    }
    // A button that lost its use gives the focus on, not to nowhere.
    if (focused != nullptr && !IsWindowEnabled(focused) && IsChild(window_, focused)) {
        SetFocus(control(handlers_.firstFocus()));
    }
}

void CurvesWindow::unexpectedErrorBox(const std::string& message) {
    platform_.unexpectedErrorBox(message);
}

void CurvesWindow::paintChart(HWND chart) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(chart, &paint);
    RECT client{};
    GetClientRect(chart, &client);
    const HDC memory = CreateCompatibleDC(dc);
    // Made compatible with the screen's DC, as a new memory DC holds a one-pixel monochrome bitmap
    // and would give a monochrome one. A chart squeezed to nothing still gets one pixel each way.
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                                  std::max<LONG>(client.bottom, 1));
    const HGDIOBJ old = SelectObject(memory, bitmap);
    FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (const CurvesWindowState& state = handlers_.state(); state.curvesChart) {
        paintCurvesChart(memory, client, *state.curvesChart, dpi_ / 96.0,
                         platform_.locale().decimalSeparator);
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
    // A bitmap cannot be deleted while it is selected into a DC, so the old one returns first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(chart, &paint);
}

bool CurvesWindow::translate(MSG& message) {
    // Messages of other windows are left to the caller, as are all of them while this window is
    // hidden.
    if (window_ == nullptr || !IsWindowVisible(window_) ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    if (message.message == WM_KEYDOWN &&
        (message.wParam == VK_ESCAPE ||
         (message.wParam == 'W' && (GetKeyState(VK_CONTROL) & 0x8000) != 0))) {
        // Sent rather than posted, so the window is hidden on return; being caught here, Escape
        // never becomes the dialog manager's IDCANCEL.
        SendMessageW(window_, WM_CLOSE, 0, 0);
        return true;
    }
    // IsDialogMessageW dispatches what it takes, so after true the caller must not dispatch the
    // message again.
    return IsDialogMessageW(window_, &message) != 0;
}

// kFormats is static because the export callback reads it long after this method has returned. The
// file dialogs take their owner from the platform, which click() sets for the time of the handler;
// printing is handed window_ directly.
CurvesPlatform CurvesWindow::curvesPlatform() {
    // SVG is drawn by Qt only.
    static constexpr std::array kFormats{PageFormat::Png, PageFormat::Pdf};
    return {kFormats,
            [this](const DialogStart& /*start*/) {
                return platform_.openDensityFileDialog(L"Compare With an Earlier Run", true);
            },
            [this](const std::string& offered, PageFormat type) {
                return platform_.exportPageDialog(offered, type, kFormats);
            },
            writePageFile,
            [this](const CurvesPage& page, const std::string& title) {
                return printCurvesPage(window_, page, wideFromUtf8(title));
            }};
}

}  // namespace quendal::win32
