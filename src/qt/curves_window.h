#pragma once

#include <QWidget>
#include <array>

#include "app/curves_window_handlers.h"
#include "app/run_handler.h"
#include "app/window_state.h"
#include "qt/curves_chart.h"
#include "qt/curves_window_actions.h"
#include "qt/modal_seams.h"
#include "qt/qt_platform.h"
#include "text/locale_settings.h"

class QChartView;
class QFileDialog;
class QPlainTextEdit;

namespace quendal::qt {

inline constexpr char kCurvesWindowName[] = "curvesWindow";
inline constexpr char kCurvesSplitterName[] = "curvesSplitter";
inline constexpr char kCompareDialogName[] = "dlgCompareDensityFile";
// The controls' names, as the table gives them.
inline constexpr const char* kCurvesChartName = rowOf(CurvesControl::curvesChart).name.data();
inline constexpr const char* kRampReportName = rowOf(CurvesControl::rampReport).name.data();
inline constexpr const char* kCompareWithName = rowOf(CurvesControl::buttonCompareWith).name.data();
inline constexpr const char* kClearComparisonName =
    rowOf(CurvesControl::buttonClearComparison).name.data();
inline constexpr const char* kExportName = rowOf(CurvesControl::buttonExport).name.data();
inline constexpr const char* kPrintName = rowOf(CurvesControl::buttonPrint).name.data();

/// The Curves window on the desktop: a window of its own, owned by the main window and never
/// modal. Its behaviour is the core's CurvesWindowHandlers; this class only draws their state
/// with Qt Charts and widgets, forwards the buttons' clicks and answers the handlers' dialogs.
class CurvesWindow : public QWidget, private WindowFront {
    Q_OBJECT

  public:
    /// `seams` answer its dialogs and boxes, as the main window's.
    CurvesWindow(QWidget& owner, LocaleSettings locale, ModalSeams seams = {});

    /// Shows the main window's last build, or empties the view when there is none; draws again
    /// only when it changed since the last call.
    void showCurves(const WindowState& state);
    /// What a click on `control` does, shown once it is done.
    void click(CurvesControl control);
    /// Compares the shown curves with `earlier` from now on, whatever file it came from.
    void compareWith(EarlierRun earlier);

    const CurvesWindowHandlers& handlers() const { return handlers_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    /// How this front answers the handlers: its dialogs over this window, its page writers.
    CurvesPlatform curvesPlatform();
    /// Draws the handlers' state: the ramps with Qt Charts, the report, the buttons' states.
    void showState() override;
    /// The application's default handler, over the Curves window.
    void unexpectedErrorBox(const std::string& message) override;

    void createControls();
    void layOutControls();
    QWidget* control(CurvesControl control) const;

    CurvesChart chart_;
    QChartView* chartView_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    std::array<QWidget*, kCurvesControls.size()> controls_{};  // by CurvesControl
    LazyFileDialog exportDialog_;
    ModalSeams seams_;
    QtPlatform platform_;
    CurvesWindowHandlers handlers_;
};

}  // namespace quendal::qt
