#pragma once

#include <windows.h>

#include <array>

#include "app/curves_window_handlers.h"
#include "app/run_handler.h"
#include "app/window_state.h"
#include "win32/win32_platform.h"

namespace quendal::win32 {

/// The Curves window on Windows: a window of its own, owned by the main window and never modal.
/// Its behaviour is the core's CurvesWindowHandlers; this class only draws their state with
/// plain controls and GDI (the report in a read-only edit), forwards the buttons' clicks and
/// answers the handlers' dialogs. Escape and Ctrl+W close it; it keeps its comparison until
/// shown again.
class CurvesWindow : private WindowFront {
  public:
    CurvesWindow(HINSTANCE instance, Win32Platform& platform);
    ~CurvesWindow() override;
    CurvesWindow(const CurvesWindow&) = delete;
    CurvesWindow& operator=(const CurvesWindow&) = delete;

    /// Creates the window over `owner` the first time, then shows and activates it.
    void show(HWND owner);
    /// Shows the main window's last build, or empties the view when there is none; draws again
    /// only when it changed since the last call.
    void showCurves(const WindowState& state);
    /// The window's keys, from the message loop before anything else sees them: Escape and
    /// Ctrl+W close it, Tab walks its controls, Enter presses the focused button. True when the
    /// message was taken.
    bool translate(MSG& message);

  private:
    /// How this front answers the handlers: the common dialogs and GDI, over this window.
    CurvesPlatform curvesPlatform();
    /// Sets the report's and the chart's texts and the buttons' states, and repaints the chart.
    void showState() override;
    /// The application's default handler, over the Curves window.
    void unexpectedErrorBox(const std::string& message) override;

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK chartProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void layOut(int width, int height);
    void click(int id);
    void paintChart(HWND chart);
    int scaled(int pixels) const;
    HWND control(CurvesControl control) const;

    HINSTANCE instance_;
    Win32Platform& platform_;
    CurvesWindowHandlers handlers_;
    HWND window_ = nullptr;
    std::array<HWND, kCurvesControls.size()> controls_{};  // by CurvesControl
    HFONT font_ = nullptr;
    HFONT reportFont_ = nullptr;
    int dpi_ = 96;
};

}  // namespace quendal::win32
