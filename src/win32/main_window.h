#pragma once

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <string>
#include <vector>

#include "app/calibration_curves_window.h"
#include "win32/control_table.h"
#include "win32/win32_platform.h"

namespace quendal::win32 {

/// The window of class TfCalibrationCurves: draws the controls of the table, passes clicks and
/// drops to the handlers and shows the window state they leave. An exception that leaves a
/// handler goes to the application's default handler, and the window stays usable.
class MainWindow {
  public:
    MainWindow(HINSTANCE instance, Win32Platform& platform);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// Creates and shows the window at the top-left corner of the screen.
    HWND create(int showCommand);
    /// Opens files named on the command line as a drop would, once the window is shown.
    void openNamedFiles(std::vector<std::wstring> paths);

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    void createFonts();
    void addToolTip(HWND control, const wchar_t* text);
    int scaled(int designPixels) const;
    void layOut(int clientWidth, int clientHeight);
    void onCommand(int id);
    void onDropFiles(HDROP drop);
    void openFiles(const std::vector<std::wstring>& paths);
    template <typename Handler>
    void run(Handler&& handler);
    void showState();
    void setText(ControlId id, const std::wstring& text);
    void sizeLabelToText(ControlId id);
    HWND control(ControlId id) const;
    LRESULT labelColours(HDC dc, HWND control);

    HINSTANCE instance_;
    Win32Platform& platform_;
    TfCalibrationCurves handlers_;
    HWND window_ = nullptr;
    std::array<HWND, kControls.size()> controls_{};
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    int dpi_ = kDesignDpi;
    std::vector<std::wstring> namedFiles_;
};

}  // namespace quendal::win32
