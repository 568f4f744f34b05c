#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/curves_chart_model.h"
#include "app/curves_control_table.h"
#include "app/curves_page.h"
#include "app/curves_platform.h"
#include "app/platform.h"
#include "app/window_state.h"
#include "output/earlier_run.h"
#include "text/text_list.h"

namespace quendal {

/// Everything the Curves window shows or keeps between clicks. The handlers read and write only
/// this; a front draws it.
struct CurvesWindowState {
    /// The last build's curves; none before one, after a failed build or a new open.
    std::optional<BuiltCurves> builtCurves;
    std::string densityFileName;  // of the build shown, as the main window names it
    std::string densityFilePath;  // its full path
    /// The earlier run compared with; it outlives builds and opens until cleared.
    std::optional<EarlierRun> earlier;
    /// What the chart draws; none shows kNoCurvesYet instead.
    std::optional<CurvesChartModel> curvesChart;
    /// The ramp report, and the comparison table after it; empty while nothing is built.
    TextList rampReport;
    /// Counts the changes of what is drawn, so that a front redraws only then.
    std::uint32_t generation = 0;
    /// What the export dialog offers: the name chosen last for this density file, or one made
    /// after it; and the type chosen last.
    std::string exportPath;
    std::string exportPathFor;
    std::optional<PageFormat> exportType;
};

/// The Curves window's behaviour: it follows the main window's builds, compares them with an
/// earlier run, and exports or prints them as one page. It reaches dialogs, boxes and
/// drawing only through the platform and the front's port, so both desktop windows and the
/// tests drive the same handlers. An exception that leaves a handler is the front's to show, as
/// the application's default handler.
class CurvesWindowHandlers {
  public:
    CurvesWindowHandlers(Platform& platform, CurvesPlatform front);

    const CurvesWindowState& state() const { return state_; }

    /// Takes the main window's last build when it changed since the last call: a new build is
    /// drawn, a failed build or a new open empties the window. Whether anything changed.
    bool followBuild(const WindowState& main);

    /// What a click on `control` does; nothing for a control that is disabled or no button.
    void click(CurvesControl control);
    /// "Compare With...": asks for what a lab keeps of an earlier run (a density file, a
    /// calibration curves file or a measurement file, with its chart's template where it needs
    /// one) and compares with it.
    void buttonCompareWithClick();
    /// "Clear Comparison".
    void buttonClearComparisonClick();
    /// "Export...": asks where, and writes the page in the type its name or the dialog asks.
    void buttonExportClick();
    /// "Print...".
    void buttonPrintClick();
    /// Compares the shown curves with `earlier` from now on, whatever file it came from.
    void compareWith(EarlierRun earlier);

    /// Whether `control` takes clicks now: the buttons only while curves are shown, "Clear
    /// Comparison" only while a comparison is shown too.
    bool enabled(CurvesControl control) const;
    /// The control that takes the focus when the window opens, or when the focused one lost its
    /// use: the first enabled tab stop (the report while nothing is built).
    CurvesControl firstFocus() const;

    /// The page Export and Print write for what is shown; only while curves are shown.
    CurvesPage page() const;

  private:
    void redraw();
    RealFormatter formatter() const;
    std::string pageTitle() const;

    Platform& platform_;
    CurvesPlatform front_;
    CurvesWindowState state_;
    std::optional<std::uint32_t> followed_;  // the main window's builtCurvesGeneration taken
};

}  // namespace quendal
