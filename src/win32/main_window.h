#pragma once

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <string>
#include <vector>

#include "app/calibration_curves_window.h"
#include "app/control_table.h"
#include "app/run_handler.h"
#include "win32/win32_platform.h"
#include "win32/window_extras.h"

namespace quendal::win32 {

/// The window of class TfCalibrationCurves: draws the controls of the table, passes clicks and
/// drops to the handlers through runHandler and shows the window state they leave.
class MainWindow : private WindowFront {
  public:
    MainWindow(HINSTANCE instance, Win32Platform& platform);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// Creates and shows the window at the top-left corner of the screen.
    HWND create(int showCommand);
    /// Opens files named on the command line (in UTF-8) as a drop would, once the window is
    /// shown.
    void openNamedFiles(std::vector<std::string> paths);
    /// The keys of what lies beyond the controls (window_extras.h), before the dialog keys.
    bool translateMessage(MSG& message) { return extras_.translate(message); }

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    void createNameLabel(int id, const wchar_t* name);
    void createFonts();
    void keepFocus();
    void restoreFocus();
    void changeDpi(int dpi, const RECT& suggested);
    void addLabelTip(HWND label);
    void setLabelTip(HWND label, const std::wstring& text);
    int roomForLabel(HWND label) const;
    int captionWidth(const ControlRow& entry) const;
    void setDensityTabStops();
    HWND createControl(const ControlRow& entry);
    void addToolTip(HWND control, const std::wstring& text);
    int scaled(int designPixels) const;
    void layOut(int clientWidth, int clientHeight);
    void onCommand(int id);
    void onDropFiles(HDROP drop);
    void openNamedFilesNow();
    void openFiles(const std::vector<std::wstring>& paths);
    void showState() override;
    void unexpectedErrorBox(const std::string& message) override;
    void setText(Control id, const std::wstring& text);
    void sizeLabelToText(Control id);
    HWND control(Control id) const;
    LRESULT labelColours(HDC dc, HWND control);

    HINSTANCE instance_;
    Win32Platform& platform_;
    TfCalibrationCurves handlers_;
    WindowExtras extras_;
    HWND window_ = nullptr;
    std::array<HWND, kControls.size()> controls_{};  // by Control; none for the dialogs
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    int dpi_ = kDesignDpi;
    std::vector<std::string> namedFiles_;  // in UTF-8
    HWND lastFocus_ = nullptr;
    HWND labelTips_ = nullptr;  // the whole text of a label that is cut
};

}  // namespace quendal::win32
