#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/measured_level_marks.h"
#include "app/window_state.h"

namespace quendal {

/// An axis from 0 to `top`, ticked every `step`: a round step (1, 2 or 5 times a power of ten)
/// that `top` is a whole number of.
struct AxisScale {
    double top = 1.0;
    double step = 0.1;
};

/// The scale for values from 0 up to `highest`: the finest round step that needs at most
/// `mostSteps` steps to reach it, and the first multiple of that step at or above it.
AxisScale roundAxisScale(double highest, int mostSteps);

/// The ticks of `scale`, from 0 to its top.
std::vector<double> tickValues(const AxisScale& scale);

/// The digits after the decimal separator a tick label of `scale` needs.
int tickDecimals(const AxisScale& scale);

/// The label of the tick at `value` on an axis of `scale`, its decimals written after
/// `decimalSeparator`, as the report writes its numbers.
std::string tickLabel(double value, const AxisScale& scale, std::string_view decimalSeparator);

/// What an axis of `scale` spans: a little beyond 0 and the top, so that a point at either end
/// is drawn whole inside the plot, never cut at its edge.
struct AxisRange {
    double low = 0.0;
    double high = 1.0;
};
AxisRange axisRange(const AxisScale& scale);

/// The coverage axis: every tenth of full coverage.
AxisScale coverageAxisScale();
/// The density axis for `curves` (and the ramps of `earlier` when given), or for none.
AxisScale densityAxisScale(const BuiltCurves* curves, const BuiltCurves* earlier);

/// A colour as red, green and blue, 0 to 255 each.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb& a, const Rgb& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

/// The colour each ink's ramp is drawn in: print colours, darkened where the pure ink would
/// vanish on white.
Rgb inkRgb(Ink ink);
/// The colour of the legend's entries for kinds of line (measured, earlier), which stand for
/// every ink.
inline constexpr Rgb kLegendKeyRgb{96, 96, 96};
/// Of 255: how opaque the earlier ramps are drawn, behind the current ones.
inline constexpr int kEarlierAlpha = 150;

/// The kinds of line the chart draws.
enum class RampLineKind {
    Built,     // the ramp as written: solid, with a marker at each step
    Measured,  // the readings auto-correction moved: dashed, with markers
    Earlier,   // the ramp of the earlier run compared with: dashed, paler, no markers
};

struct ChartPoint {
    double coverage = 0.0;
    double density = 0.0;
};

struct RampLine {
    Ink ink = Ink::Cyan;
    RampLineKind kind = RampLineKind::Built;
    std::vector<ChartPoint> points;
};

/// A legend entry: an ink's name in its colour, or a kind of line (or the level marks) in the
/// key colour.
struct LegendEntry {
    std::string text;
    Rgb colour;
    RampLineKind kind = RampLineKind::Built;
    bool levelMarks = false;  // drawn as a level mark, not a line
    bool stopMarks = false;   // drawn as a stop's dotted line
};

/// Everything a chart of the ramps draws, whatever draws it: the lines per ink and kind, the
/// measured levels, the axes and the legend, which names each ink once and each kind of line
/// once.
struct CurvesChartModel {
    std::vector<RampLine> lines;
    PerInk<std::vector<LevelMark>> levelMarks;
    /// Where each ink stops rising (as the ramp report finds it) on its ramp as written, drawn
    /// as a dotted line down to the coverage axis: the limit a RIP would be given there. None for
    /// an ink that rises to its last step, or not at all.
    PerInk<std::optional<ChartPoint>> stops;
    AxisScale coverage;
    AxisScale density;
    std::vector<LegendEntry> legend;
};

inline constexpr char kCoverageAxisTitle[] = "Coverage fraction";
inline constexpr char kDensityAxisTitle[] = "Density";
inline constexpr char kMeasuredLineKey[] = "as measured";
inline constexpr char kEarlierLineKey[] = "earlier";
inline constexpr char kLevelMarksKey[] = "measured levels";
inline constexpr char kStopsKey[] = "stops rising";

/// The chart of `curves`, compared with `earlier` when given.
CurvesChartModel curvesChartModel(const BuiltCurves& curves, const BuiltCurves* earlier);

}  // namespace quendal
