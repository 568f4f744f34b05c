#pragma once

#include <windows.h>

#include "app/calibration_curves_window.h"
#include "app/run_handler.h"
#include "win32/curves_window.h"
#include "win32/win32_platform.h"

namespace quendal::win32 {

/// What the main window's buttons for the Curves window (Ctrl+K), "Import Measurements..."
/// (Ctrl+I) and "Save Density File..." (Ctrl+S) do, as the Qt window does it: also from their
/// keys and the text areas' context menus after Copy and Select All.
class WindowExtras {
  public:
    WindowExtras(HINSTANCE instance, Win32Platform& platform, TfCalibrationCurves& handlers,
                 WindowFront& front);

    /// Once the main window's controls exist: the text areas get their context menus.
    void attach(HWND window, HWND memoDensity, HWND memoCalibration);
    /// After each handler: the Curves window follows the last build.
    void showState(const WindowState& state);
    /// The keys above, and the Curves window's own, from the message loop before anything else
    /// sees them. True when the message was taken.
    bool translate(MSG& message);

    void showCurves();
    void importMeasurements();
    void saveDensityFile();

  private:
    static LRESULT CALLBACK memoProcedure(HWND memo, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR data);
    void contextMenu(HWND memo, LPARAM at);

    Win32Platform& platform_;
    TfCalibrationCurves& handlers_;
    WindowFront& front_;
    HWND window_ = nullptr;
    HWND memoDensity_ = nullptr;
    CurvesWindow curves_;
};

}  // namespace quendal::win32
