#include "win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <optional>

#include "win32/control_ids.h"
#include "win32/keyboard.h"
#include "win32/text_tab_stops.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace quendal::win32 {
namespace {

// Posted to itself once the window shows, so that an error box has a window to sit over.
constexpr UINT kOpenNamedFiles = WM_APP + 1;
// What a button keeps free on each side of its caption, at 96 DPI.
constexpr int kButtonMargin = 4;
// Sent by an accelerator, where a button's click sends BN_CLICKED (0).
constexpr WORD kFromAccelerator = 1;

// The handlers take paths in UTF-8.
std::vector<std::string> utf8Paths(const std::vector<std::wstring>& paths) {
    std::vector<std::string> converted;
    for (const std::wstring& path : paths) {
        converted.push_back(utf8FromWide(path));
    }
    return converted;
}

int idOf(Control control) {
    return controlId(control);
}

// The component a child window identifier names; none for a window not in the table.
std::optional<Control> controlOfId(int id) {
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(kControls.size())) {
        return std::nullopt;
    }
    return static_cast<Control>(index);
}

COLORREF colourRef(int rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

struct WindowClassAndStyle {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

WindowClassAndStyle classAndStyle(const ControlRow& controlRow) {
    // Clipped siblings: where a label would reach under a button, the button stays on top (it
    // was created first).
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (controlRow.visible ? WS_VISIBLE : 0) |
                  (controlRow.enabled ? 0 : WS_DISABLED);
    switch (controlRow.kind) {
        case ControlKind::Button:
            return {L"BUTTON", style | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::CheckBox:
            return {L"BUTTON", style | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case ControlKind::Label:
            // A cut text ends in an ellipsis (Wine's path ellipsis fails an assertion);
            // SS_NOTIFY lets the mouse reach the label, for the tooltip with the whole text.
            return {L"STATIC", style | SS_LEFT | SS_NOPREFIX | SS_NOTIFY | SS_ENDELLIPSIS, 0};
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog:
            break;  // common dialogs, shown by the platform, never placed
        case ControlKind::Memo:
            // ES_AUTOHSCROLL keeps lines whole; its absence asks for word wrap, which Windows
            // gives up for scrolling where the horizontal scroll bar is shown.
            style |= WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                     ES_AUTOVSCROLL | ES_NOHIDESEL | (controlRow.wordWrap ? 0 : ES_AUTOHSCROLL);
            return {L"EDIT", style, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", style, 0};
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, Win32Platform& platform)
    : instance_(instance),
      platform_(platform),
      handlers_(platform),
      extras_(instance, platform, handlers_, *this) {}

MainWindow::~MainWindow() {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    if (boldFont_ != nullptr) {
        DeleteObject(boldFont_);
    }
}

HWND MainWindow::create(int showCommand) {
    const std::wstring className = wideFromUtf8(kWindowClassName);
    registerWindowClass(instance_, className.c_str(), windowProcedure, true);

    const HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);

    // A sizeable frame with minimise and maximise buttons around a client area of the table's
    // size; WS_EX_CONTROLPARENT lets Tab walk the controls.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    const DWORD extendedStyle = WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES;
    RECT frame{0, 0, scaled(kClientWidth), scaled(kClientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    window_ =
        CreateWindowExW(extendedStyle, className.c_str(), wideFromUtf8(kWindowCaption).c_str(),
                        style, scaled(kWindowLeft), scaled(kWindowTop), frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance_, this);
    if (window_ != nullptr) {
        ShowWindow(window_, showCommand);
        UpdateWindow(window_);
        // Where the window was not activated (started behind another), the first focus is set
        // all the same.
        if (GetFocus() == nullptr || GetFocus() == window_) {
            focusControl(control(Control::buttonCGATS_Open));
        }
    }
    return window_;
}

void MainWindow::openNamedFiles(std::vector<std::string> paths) {
    if (paths.empty() || window_ == nullptr) {
        return;
    }
    namedFiles_ = std::move(paths);
    PostMessageW(window_, kOpenNamedFiles, 0, 0);
}

LRESULT CALLBACK MainWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    MainWindow* self = ownerOf<MainWindow>(window, message, lParam);
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    self->window_ = window;
    return self->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            platform_.setOwner(window_);
            createFonts();
            createControls();
            extras_.attach(window_, control(Control::MemoDensity),
                           control(Control::MemoCalibration));
            DragAcceptFiles(window_, TRUE);
            runHandler(*this, [this] { handlers_.FormCreate(); });
            return 0;
        case WM_SIZE:
            layOut(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_COMMAND:
            // An accelerator names no control; a label's double click (STN_DBLCLK) sends the
            // same code with its handle.
            // F1 opens the manual installed with the program first; the Help button the help
            // page first.
            if (HIWORD(wParam) == kFromAccelerator && lParam == 0 &&
                LOWORD(wParam) == controlId(Control::btnHelp)) {
                runHandler(*this, [this] { handlers_.helpKeyPress(); });
            } else if (HIWORD(wParam) == BN_CLICKED ||
                       (HIWORD(wParam) == kFromAccelerator && lParam == 0)) {
                onCommand(LOWORD(wParam));
            }
            return 0;
        case WM_NEXTDLGCTL:
            // Sent by a multi-line edit for Tab, and by anyone moving the focus as in a dialog.
            if (LOWORD(lParam) != 0) {
                focusControl(reinterpret_cast<HWND>(wParam));
            } else {
                focusNextTabStop(window_, GetFocus(), wParam != 0);
            }
            return 0;
        case WM_ACTIVATE:
            // As a dialog box: the focus leaves with the window and comes back where it was.
            if (LOWORD(wParam) == WA_INACTIVE) {
                keepFocus();
            } else if (HIWORD(wParam) == 0) {
                restoreFocus();
            }
            return 0;
        case WM_SETFOCUS:
            restoreFocus();
            return 0;
        case WM_GETMINMAXINFO: {
            // No smaller than keeps the buttons on the right clear of the labels' captions.
            RECT frame{0, 0, scaled(kMinimumClientWidth), scaled(kMinimumClientHeight)};
            AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                               FALSE, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
            return 0;
        }
        case WM_DPICHANGED:
            changeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CTLCOLORSTATIC:
            return labelColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_DROPFILES:
            onDropFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        case kOpenNamedFiles:
            openNamedFilesNow();
            return 0;
        case WM_DESTROY:
            platform_.setOwner(nullptr);
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

int MainWindow::scaled(int designPixels) const {
    return MulDiv(designPixels, dpi_, kDesignDpi);
}

void MainWindow::keepFocus() {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) {
        lastFocus_ = focus;
    }
}

void MainWindow::restoreFocus() {
    HWND focus = lastFocus_;
    if (focus == nullptr || !IsWindow(focus) || !IsWindowEnabled(focus) ||
        !IsWindowVisible(focus)) {
        focus = control(Control::buttonCGATS_Open);
    }
    if (GetFocus() != focus) {
        SetFocus(focus);
    }
}

void MainWindow::changeDpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    const HFONT oldFont = font_;
    const HFONT oldBold = boldFont_;
    createFonts();
    for (const ControlRow& entry : kControls) {
        if (isPlaced(entry)) {
            SendMessageW(control(entry.control), WM_SETFONT,
                         reinterpret_cast<WPARAM>(entry.bold ? boldFont_ : font_), FALSE);
        }
    }
    DeleteObject(oldFont);
    DeleteObject(oldBold);
    // Windows suggests the frame that keeps the client area's scale; the sizes follow in WM_SIZE.
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window_, &client);
    layOut(client.right, client.bottom);
    setDensityTabStops();
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::createFonts() {
    // Tahoma at 8 points: 11 pixels high at 96 DPI.
    const int height = -MulDiv(kFontPointSize, dpi_, 72);
    const std::wstring face = wideFromUtf8(kFontFamily);
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    boldFont_ = CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

HWND MainWindow::createControl(const ControlRow& entry) {
    const WindowClassAndStyle kind = classAndStyle(entry);
    const HWND created = CreateWindowExW(
        kind.extendedStyle, kind.className, wideFromUtf8(entry.text).c_str(), kind.style,
        scaled(entry.left), scaled(entry.top), scaled(entry.width), scaled(entry.height), window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(idOf(entry.control))), instance_, nullptr);
    controls_[static_cast<std::size_t>(entry.control)] = created;
    SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(entry.bold ? boldFont_ : font_),
                 FALSE);
    if (entry.kind == ControlKind::Memo) {
        SendMessageW(created, EM_SETLIMITTEXT, 0, 0);  // no limit beyond the system's
        leaveTabAndEscapeToTheWindow(created);
    }
    if (entry.kind == ControlKind::Label) {
        addLabelTip(created);
        sizeLabelToText(entry.control);
    }
    if (!entry.toolTip.empty()) {
        addToolTip(created, wideFromUtf8(entry.toolTip));
    }
    return created;
}

void MainWindow::createNameLabel(int id, const wchar_t* name) {
    CreateWindowExW(0, L"STATIC", name, WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
}

void MainWindow::createControls() {
    labelTips_ = CreateWindowExW(
        0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    // Creation order is the order Tab walks: the controls that take the focus first, in their
    // tab order, then the rest, which take none. Each text area comes right after the hidden
    // label that names it.
    for (const Control tabStop : kTabOrder) {
        if (tabStop == Control::MemoDensity) {
            createNameLabel(kIdDensityTextName, kDensityTextName);
        } else if (tabStop == Control::MemoCalibration) {
            createNameLabel(kIdCalibrationTextName, kCalibrationTextName);
        }
        createControl(rowOf(tabStop));
    }
    for (const ControlRow& entry : kControls) {
        if (isPlaced(entry) && entry.tabOrder == kNoTabStop) {
            createControl(entry);
        }
    }
}

void MainWindow::addToolTip(HWND tooled, const std::wstring& text) {
    const HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     window_, nullptr, instance_, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(tooled);
    // The tooltip control keeps a copy of the text.
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::addLabelTip(HWND label) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(labelTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::setLabelTip(HWND label, const std::wstring& text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(labelTips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

HWND MainWindow::control(Control id) const {
    return controls_[static_cast<std::size_t>(id)];
}

void MainWindow::layOut(int clientWidth, int clientHeight) {
    if (control(Control::buttonCGATS_Open) == nullptr) {
        return;
    }
    const int dx = clientWidth - scaled(kClientWidth);
    const int dy = clientHeight - scaled(kClientHeight);
    for (const ControlRow& entry : kControls) {
        if (entry.kind == ControlKind::Label || !isPlaced(entry)) {
            continue;  // labels are all held top-left, and sized by their caption
        }
        const Anchors& a = entry.anchors;
        const AnchoredSpan x = anchoredSpan(scaled(entry.left), scaled(entry.width), a.left,
                                            a.right, a.widthShare, dx);
        const AnchoredSpan y = anchoredSpan(scaled(entry.top), scaled(entry.height), a.top,
                                            a.bottom, a.top && a.bottom ? 1.0 : 0.0, dy);
        int left = x.start;
        int width = x.length;
        if (entry.kind == ControlKind::Button) {
            // Fonts do not scale in step with the DPI: a caption wider than its button widens
            // it, away from the edge it is held by.
            const int fitted = std::max(width, captionWidth(entry));
            left -= a.right && !a.left ? fitted - width : 0;
            width = fitted;
        }
        SetWindowPos(control(entry.control), nullptr, left, y.start, std::max(width, 0),
                     std::max(y.length, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The room a label has ends where the buttons beside it now start. Its place changes only
    // with the DPI.
    for (const ControlRow& entry : kControls) {
        if (entry.kind == ControlKind::Label) {
            SetWindowPos(control(entry.control), nullptr, scaled(entry.left), scaled(entry.top), 0,
                         0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            sizeLabelToText(entry.control);
        }
    }
}

int MainWindow::captionWidth(const ControlRow& entry) const {
    const std::wstring text = wideFromUtf8(entry.text);
    const HWND button = control(entry.control);
    const HDC dc = GetDC(button);
    const HGDIOBJ previous = SelectObject(dc, entry.bold ? boldFont_ : font_);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(button, dc);
    // The button's edges and the focus rectangle inside them, each side.
    return extent.cx + 2 * scaled(kButtonMargin);
}

int MainWindow::roomForLabel(HWND label) const {
    // Up to the first button that shares its line, else to the window's edge, a gap short; none
    // where a button reaches over its start.
    RECT place{};
    GetWindowRect(label, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    RECT client{};
    GetClientRect(window_, &client);
    const int gap = scaled(kControlGap);
    int end = client.right - gap;
    for (const ControlRow& entry : kControls) {
        if (entry.kind != ControlKind::Button && entry.kind != ControlKind::CheckBox) {
            continue;
        }
        const HWND button = control(entry.control);
        if (!IsWindowVisible(button)) {
            continue;
        }
        RECT other{};
        GetWindowRect(button, &other);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&other), 2);
        const bool sameLine = other.top < place.bottom && other.bottom > place.top;
        if (sameLine && other.right > place.left) {
            end = std::min(end, static_cast<int>(other.left) - gap);
        }
    }
    return std::max(end - static_cast<int>(place.left), 0);
}

LRESULT MainWindow::labelColours(HDC dc, HWND label) {
    const std::optional<Control> shown = controlOfId(GetDlgCtrlID(label));
    if (shown && rowOf(*shown).kind == ControlKind::Memo) {
        // Read-only edit controls ask here too; they keep the window colour of a text area.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    const bool blue = shown && rowOf(*shown).blue;
    // Blue where the button face is light, a light blue where a dark scheme makes it dark.
    const auto rgbOf = [](COLORREF c) {
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    };
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    SetTextColor(
        dc,
        blue ? colourRef(captionColourOn(rgbOf(GetSysColor(COLOR_BTNFACE)), rgbOf(text))) : text);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void MainWindow::onCommand(int id) {
    if (id == IDOK) {
        // Enter, as the dialog manager passes it on: the focused button is pressed.
        id = buttonOfEnter(window_);
    }
    const std::optional<Control> clicked = controlOfId(id);
    // A shortcut does nothing while its button is disabled, as a click could not.
    if (!clicked || !IsWindowEnabled(control(*clicked))) {
        return;
    }
    switch (*clicked) {
        case Control::buttonCGATS_Open:
            runHandler(*this, [this] { handlers_.buttonCGATS_OpenClick(); });
            break;
        case Control::buttonBuildQuendalCalibration:
            runHandler(*this, [this] { handlers_.buttonBuildQuendalCalibrationClick(); });
            break;
        case Control::btnHelp:
            runHandler(*this, [this] { handlers_.btnHelpClick(); });
            break;
        case Control::btnMakeTargetChart:
            runHandler(*this, [this] { handlers_.makeTargetChartClick(); });
            break;
        case Control::btnImportMeasurements:
            extras_.importMeasurements();
            break;
        case Control::btnSaveDensityFile:
            extras_.saveDensityFile();
            break;
        case Control::btnShowCurves:
            extras_.showCurves();
            break;
        case Control::cbSmooth:
            handlers_.state().cbSmooth =
                SendMessageW(control(Control::cbSmooth), BM_GETCHECK, 0, 0) == BST_CHECKED;
            break;
        default:
            break;
    }
}

void MainWindow::onDropFiles(HDROP drop) {
    std::vector<std::wstring> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(std::move(path));
    }
    DragFinish(drop);
    openFiles(paths);
}

// As the open dialog's choice: a file that cannot be read shows the density file's error box.
void MainWindow::openNamedFilesNow() {
    const std::vector<std::string> handlerPaths = std::move(namedFiles_);
    namedFiles_.clear();
    runHandler(*this, [this, &handlerPaths] { handlers_.openNamedFiles(handlerPaths); });
}

void MainWindow::openFiles(const std::vector<std::wstring>& paths) {
    const std::vector<std::string> handlerPaths = utf8Paths(paths);
    // Several files or a folder are refused and the window stays as it was.
    runHandler(*this, [this, &handlerPaths] { handlers_.FormDropFiles(handlerPaths); });
}

void MainWindow::unexpectedErrorBox(const std::string& message) {
    platform_.unexpectedErrorBox(message);
}

void MainWindow::setText(Control id, const std::wstring& text) {
    const HWND shown = control(id);
    if (windowText(shown) != text) {
        SetWindowTextW(shown, text.c_str());
        if (id == Control::MemoDensity) {
            setDensityTabStops();
        }
    }
}

void MainWindow::setDensityTabStops() {
    const HWND memo = control(Control::MemoDensity);
    const HDC dc = GetDC(memo);
    const HGDIOBJ previous = SelectObject(dc, font_);
    int stop = tabStopFor(dc, windowText(memo));
    SelectObject(dc, previous);
    ReleaseDC(memo, dc);
    SendMessageW(memo, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    InvalidateRect(memo, nullptr, TRUE);
}

void MainWindow::sizeLabelToText(Control id) {
    // As a self-sizing label: its caption's extent, a blank's when it is empty.
    const HWND label = control(id);
    std::wstring text = windowText(label);
    if (text.empty()) {
        text = L" ";
    }
    const HDC dc = GetDC(label);
    const HGDIOBJ previous = SelectObject(dc, font_);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    const int room = roomForLabel(label);
    const bool cut = extent.cx > room;
    SetWindowPos(label, nullptr, 0, 0, cut ? room : extent.cx, extent.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    setLabelTip(label, cut ? text : std::wstring());
    // Drawn whole again: a label that grew or changed while a dialog covered it would otherwise
    // keep parts of its old text.
    InvalidateRect(label, nullptr, TRUE);
}

void MainWindow::showState() {
    const WindowState& state = handlers_.state();
    setText(Control::labelDensityFileName, wideFromUtf8(state.labelDensityFileName));
    setText(Control::labelRealFileName, wideFromUtf8(state.labelRealFileName));
    setText(Control::labelCalibrationFilename, wideFromUtf8(state.labelCalibrationFilename));
    setText(Control::LabelNumberOFPatches, wideFromUtf8(state.LabelNumberOFPatches));
    setText(Control::labelErrors, wideFromUtf8(state.labelErrors));
    for (const ControlRow& entry : kControls) {
        if (entry.kind == ControlKind::Label) {
            sizeLabelToText(entry.control);
        }
    }
    ShowWindow(control(Control::labelErrors), state.labelErrorsVisible ? SW_SHOWNA : SW_HIDE);
    setText(Control::MemoDensity, wideLines(state.MemoDensity));
    setText(Control::MemoCalibration, wideLines(state.MemoCalibration));
    EnableWindow(control(Control::buttonBuildQuendalCalibration), state.buildEnabled);
    // Disabled where the build writes no charts (chart::chartFilesAvailable).
    EnableWindow(control(Control::btnMakeTargetChart), state.makeChartEnabled);
    EnableWindow(control(Control::btnSaveDensityFile), saveDensityEnabled(state));
    SendMessageW(control(Control::cbAutoCorrect), BM_SETCHECK,
                 state.cbAutoCorrect ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(control(Control::cbSmooth), BM_SETCHECK,
                 state.cbSmooth ? BST_CHECKED : BST_UNCHECKED, 0);
    extras_.showState(state);
}

}  // namespace quendal::win32
