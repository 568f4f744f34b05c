#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/curves_chart_model.h"
#include "app/curves_page.h"
#include "app/window_state.h"
#include "output/earlier_run.h"
#include "win32/win32_platform.h"

namespace quendal::win32 {

/// The ramps of the last build drawn with GDI against their coverage fractions, the ramp report
/// under them in a read-only edit: a window of its own, owned by the main window and never
/// modal. It compares them with an earlier density file (drawn dashed, the differences in the
/// report), exports the page as PNG or PDF and prints it. Escape and Ctrl+W close it; it keeps its
/// comparison until shown again.
class CurvesWindow {
  public:
    CurvesWindow(HINSTANCE instance, Win32Platform& platform);
    ~CurvesWindow();
    CurvesWindow(const CurvesWindow&) = delete;
    CurvesWindow& operator=(const CurvesWindow&) = delete;

    /// Creates the window over `owner` the first time, then shows and activates it.
    void show(HWND owner);
    /// Shows the state's built curves, or empties the view when there are none; redraws only when
    /// they changed since the last call.
    void showCurves(const WindowState& state);
    /// The window's keys, from the message loop before anything else sees them: Escape and
    /// Ctrl+W close it, Tab walks its controls. True when the message was taken.
    bool translate(MSG& message);

    void compareWithChosenFile();
    void clearComparison();
    void exportPage();
    void printPage();

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK chartProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void layOut(int width, int height);
    void redraw();
    void updateButtons();
    void paintChart(HWND chart);
    int scaled(int pixels) const;
    CurvesPage page() const;
    RealFormatter formatter() const;

    HINSTANCE instance_;
    Win32Platform& platform_;
    HWND window_ = nullptr;
    HWND chart_ = nullptr;
    HWND report_ = nullptr;
    HWND compareWith_ = nullptr;
    HWND clearComparison_ = nullptr;
    HWND export_ = nullptr;
    HWND print_ = nullptr;
    HFONT font_ = nullptr;
    HFONT reportFont_ = nullptr;
    int dpi_ = 96;
    std::optional<std::uint32_t> shownGeneration_;
    std::optional<BuiltCurves> curves_;  // those shown
    std::optional<CurvesChartModel> model_;
    std::string inputName_;
    std::string inputPath_;
    std::optional<EarlierRun> earlier_;
    std::wstring exportPath_;  // the name chosen last, offered again for the same density file
    std::string exportSuggestedFor_;
};

}  // namespace quendal::win32
