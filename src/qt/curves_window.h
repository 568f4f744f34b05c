#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "app/window_state.h"
#include "output/ramp_report_text.h"

class QChart;
class QChartView;
class QPlainTextEdit;
class QValueAxis;

namespace quendal::qt {

inline constexpr char kCurvesWindowTitle[] = "Curves";
inline constexpr char kCurvesWindowName[] = "curvesWindow";
inline constexpr char kCurvesChartName[] = "curvesChart";
inline constexpr char kRampReportName[] = "rampReport";

/// The ramps of the last build drawn against their coverage fractions, with the ramp report
/// under them: a window of its own, owned by the main window and never modal. It shows nothing
/// until a build has laid out curves.
class CurvesWindow : public QWidget {
    Q_OBJECT

  public:
    CurvesWindow(QWidget& owner, RealFormatter formatReal);

    /// Shows the state's built curves, or empties the view when there are none. Redraws only
    /// when they changed since the last call.
    void showCurves(const WindowState& state);

  private:
    void draw(const BuiltCurves& curves);
    void clear();

    RealFormatter formatReal_;
    QChart* chart_ = nullptr;
    QChartView* chartView_ = nullptr;
    QValueAxis* coverageAxis_ = nullptr;
    QValueAxis* densityAxis_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    std::optional<std::uint32_t> shownGeneration_;
};

}  // namespace quendal::qt
