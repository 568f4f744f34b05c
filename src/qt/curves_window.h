#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "app/curves_page.h"
#include "app/window_state.h"
#include "output/earlier_run.h"
#include "output/ramp_report_text.h"
#include "qt/curves_chart.h"
#include "qt/modal_seams.h"
#include "qt/qt_platform.h"
#include "text/locale_settings.h"

class QBoxLayout;
class QChartView;
class QFileDialog;
class QPlainTextEdit;
class QPushButton;

namespace quendal::qt {

inline constexpr char kCurvesWindowTitle[] = "Curves";
inline constexpr char kCurvesWindowName[] = "curvesWindow";
inline constexpr char kCurvesChartName[] = "curvesChart";
inline constexpr char kRampReportName[] = "rampReport";
inline constexpr char kCurvesSplitterName[] = "curvesSplitter";
inline constexpr char kCompareWithName[] = "buttonCompareWith";
inline constexpr char kClearComparisonName[] = "buttonClearComparison";
inline constexpr char kExportName[] = "buttonExport";
inline constexpr char kPrintName[] = "buttonPrint";
inline constexpr char kCompareDialogName[] = "dlgCompareDensityFile";
inline constexpr char kExportDialogName[] = "dlgExportCurves";

/// The extension a name filter of the export dialog stands for: "pdf" for "PDF (*.pdf)".
QString exportFilterSuffix(const QString& nameFilter);

/// The ramps of the last build drawn against their coverage fractions, with the ramp report
/// under them: a window of its own, owned by the main window and never modal. It shows nothing
/// until a build has laid out curves. It can compare them with an earlier density file (drawn
/// dashed, with a table of differences in the report), and export or print them as one page.
class CurvesWindow : public QWidget {
    Q_OBJECT

  public:
    /// `seams` answer its dialogs and boxes, as the main window's.
    CurvesWindow(QWidget& owner, LocaleSettings locale, ModalSeams seams = {});

    /// Shows the state's built curves, or empties the view when there are none. Redraws only
    /// when they changed since the last call.
    void showCurves(const WindowState& state);

    /// "Compare With...": asks for an earlier density file and compares with it.
    void compareWithChosenFile();
    /// Compares the shown curves with `earlier` from now on, whatever file it came from.
    void compareWith(EarlierRun earlier);
    /// "Clear Comparison".
    void clearComparison();
    /// "Export...": asks where, and writes the page as PDF, SVG or PNG by the file type.
    void exportPage();
    /// "Print...": prints the page through the print dialog.
    void printPage();

    /// The page Export and Print write for what is shown; only while curves are shown.
    CurvesPage page() const;
    bool hasComparison() const { return earlier_.has_value(); }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void focusFirstControl();
    void suggestExportName(QFileDialog& dialog);
    void redraw();
    void updateButtons();
    void addButtons(QBoxLayout& layout);
    RealFormatter formatter() const;

    CurvesChart chart_;
    QChartView* chartView_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QPushButton* compareWith_ = nullptr;
    QPushButton* clearComparison_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* print_ = nullptr;
    LazyFileDialog exportDialog_;
    ModalSeams seams_;
    QtPlatform platform_;
    std::optional<std::uint32_t> shownGeneration_;
    std::optional<BuiltCurves> curves_;        // those shown
    std::string inputName_;                    // their density file
    std::string inputPath_;                    // its full path
    std::optional<std::string> suggestedFor_;  // the density file the export name was made for
    std::optional<EarlierRun> earlier_;
};

}  // namespace quendal::qt
