#include "win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <exception>

#include "app/messages.h"
#include "win32/wide_text.h"

namespace quendal::win32 {
namespace {

// Posted to itself once the window shows, so that an error box has a window to sit over.
constexpr UINT kOpenNamedFiles = WM_APP + 1;

const ControlSpec& specOf(ControlId id) {
    for (const ControlSpec& controlSpec : kControls) {
        if (controlSpec.id == id) {
            return controlSpec;
        }
    }
    return kControls.front();
}

std::size_t indexOf(ControlId id) {
    return static_cast<std::size_t>(&specOf(id) - kControls.data());
}

struct WindowClassAndStyle {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

WindowClassAndStyle classAndStyle(const ControlSpec& controlSpec) {
    DWORD style =
        WS_CHILD | (controlSpec.visible ? WS_VISIBLE : 0) | (controlSpec.enabled ? 0 : WS_DISABLED);
    switch (controlSpec.kind) {
        case ControlKind::Button:
            return {L"BUTTON", style | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::CheckBox:
            return {L"BUTTON", style | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case ControlKind::Label:
            return {L"STATIC", style | SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::Memo:
            // ES_AUTOHSCROLL keeps lines whole; its absence asks for word wrap, which Windows
            // gives up for scrolling where the horizontal scroll bar is shown.
            style |= WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                     ES_AUTOVSCROLL | ES_NOHIDESEL | (controlSpec.wordWrap ? 0 : ES_AUTOHSCROLL);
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
    : instance_(instance), platform_(platform), handlers_(platform) {}

MainWindow::~MainWindow() {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    if (boldFont_ != nullptr) {
        DeleteObject(boldFont_);
    }
}

HWND MainWindow::create(int showCommand) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconW(instance_, L"IDI_ICON1");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    const HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);

    // A sizeable frame with minimise and maximise buttons around a client area of the table's
    // size; WS_EX_CONTROLPARENT lets Tab walk the controls.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    const DWORD extendedStyle = WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES;
    RECT frame{0, 0, scaled(kClientWidth), scaled(kClientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    window_ = CreateWindowExW(extendedStyle, kWindowClass, kWindowCaption, style,
                              scaled(kWindowLeft), scaled(kWindowTop), frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance_, this);
    if (window_ != nullptr) {
        ShowWindow(window_, showCommand);
        UpdateWindow(window_);
    }
    return window_;
}

void MainWindow::openNamedFiles(std::vector<std::wstring> paths) {
    if (paths.empty() || window_ == nullptr) {
        return;
    }
    namedFiles_ = std::move(paths);
    PostMessageW(window_, kOpenNamedFiles, 0, 0);
}

LRESULT CALLBACK MainWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            platform_.setOwner(window_);
            createFonts();
            createControls();
            DragAcceptFiles(window_, TRUE);
            run([this] { handlers_.FormCreate(); });
            return 0;
        case WM_SIZE:
            layOut(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                onCommand(LOWORD(wParam));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
            return labelColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_DROPFILES:
            onDropFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        case kOpenNamedFiles:
            openFiles(namedFiles_);
            namedFiles_.clear();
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

void MainWindow::createFonts() {
    // Tahoma at 8 points: 11 pixels high at 96 DPI.
    const int height = -MulDiv(kFontPoints, dpi_, 72);
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, kFontFace);
    boldFont_ = CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, kFontFace);
}

void MainWindow::createControls() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlSpec& controlSpec = kControls[i];
        const WindowClassAndStyle kind = classAndStyle(controlSpec);
        const HWND created = CreateWindowExW(
            kind.extendedStyle, kind.className, controlSpec.text, kind.style,
            scaled(controlSpec.left), scaled(controlSpec.top), scaled(controlSpec.width),
            scaled(controlSpec.height), window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlSpec.id)), instance_, nullptr);
        controls_[i] = created;
        SendMessageW(created, WM_SETFONT,
                     reinterpret_cast<WPARAM>(controlSpec.bold ? boldFont_ : font_), FALSE);
        if (controlSpec.kind == ControlKind::Memo) {
            SendMessageW(created, EM_SETLIMITTEXT, 0, 0);  // no limit beyond the system's
        }
        if (controlSpec.kind == ControlKind::Label) {
            sizeLabelToText(controlSpec.id);
        }
    }
    addToolTip(control(kIdAutoCorrect), kAutoCorrectToolTip);
}

void MainWindow::addToolTip(HWND tooled, const wchar_t* text) {
    const HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     window_, nullptr, instance_, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(tooled);
    tool.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

HWND MainWindow::control(ControlId id) const {
    return controls_[indexOf(id)];
}

void MainWindow::layOut(int clientWidth, int clientHeight) {
    if (controls_.front() == nullptr) {
        return;
    }
    const int dx = clientWidth - scaled(kClientWidth);
    const int dy = clientHeight - scaled(kClientHeight);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlSpec& controlSpec = kControls[i];
        if (controlSpec.kind == ControlKind::Label) {
            continue;  // all held top-left, and sized by their caption
        }
        const Anchors& a = controlSpec.anchors;
        const int left = scaled(controlSpec.left) + (a.right && !a.left ? dx : 0);
        const int top = scaled(controlSpec.top) + (a.bottom && !a.top ? dy : 0);
        const int width = scaled(controlSpec.width) + (a.left && a.right ? dx : 0);
        const int height = scaled(controlSpec.height) + (a.top && a.bottom ? dy : 0);
        SetWindowPos(controls_[i], nullptr, left, top, std::max(width, 0), std::max(height, 0),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT MainWindow::labelColours(HDC dc, HWND label) {
    const int id = GetDlgCtrlID(label);
    if (id == kIdMemoDensity || id == kIdMemoCalibration) {
        // Read-only edit controls ask here too; they keep the window colour of a text area.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    const ControlSpec& controlSpec = specOf(static_cast<ControlId>(id));
    SetTextColor(dc, controlSpec.blue ? kCaptionBlue : GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void MainWindow::onCommand(int id) {
    switch (id) {
        case kIdOpen:
            run([this] { handlers_.buttonCGATS_OpenClick(); });
            break;
        case kIdBuild:
            run([this] { handlers_.buttonBuildQuendalCalibrationClick(); });
            break;
        case kIdHelp:
            run([this] { handlers_.btnHelpClick(); });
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

void MainWindow::openFiles(const std::vector<std::wstring>& paths) {
    std::vector<std::string> handlerPaths;
    for (const std::wstring& path : paths) {
        handlerPaths.push_back(utf8FromWide(path));
    }
    // Several files or a folder are refused and the window stays as it was.
    run([this, &handlerPaths] { handlers_.FormDropFiles(handlerPaths); });
}

template <typename Handler>
void MainWindow::run(Handler&& handler) {
    try {
        handler();
        showState();
    } catch (const std::exception& error) {
        platform_.unexpectedErrorBox(messages::unexpectedErrorText(error));
    }
}

void MainWindow::setText(ControlId id, const std::wstring& text) {
    const HWND shown = control(id);
    if (windowText(shown) != text) {
        SetWindowTextW(shown, text.c_str());
    }
}

void MainWindow::sizeLabelToText(ControlId id) {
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
    SetWindowPos(label, nullptr, 0, 0, extent.cx, extent.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::showState() {
    const WindowState& state = handlers_.state();
    setText(kIdDensityFileName, wideFromUtf8(state.labelDensityFileName));
    setText(kIdRealFileName, wideFromUtf8(state.labelRealFileName));
    setText(kIdCalibrationFilename, wideFromUtf8(state.labelCalibrationFilename));
    setText(kIdNumberOfPatches, wideFromUtf8(state.LabelNumberOFPatches));
    setText(kIdErrors, wideFromUtf8(state.labelErrors));
    for (const ControlId id : {kIdDensityFileName, kIdRealFileName, kIdCalibrationFilename,
                               kIdNumberOfPatches, kIdErrors}) {
        sizeLabelToText(id);
    }
    ShowWindow(control(kIdErrors), state.labelErrorsVisible ? SW_SHOWNA : SW_HIDE);
    setText(kIdMemoDensity, wideLines(state.MemoDensity));
    setText(kIdMemoCalibration, wideLines(state.MemoCalibration));
    EnableWindow(control(kIdBuild), state.buildEnabled);
    SendMessageW(control(kIdAutoCorrect), BM_SETCHECK,
                 state.cbAutoCorrect ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace quendal::win32
