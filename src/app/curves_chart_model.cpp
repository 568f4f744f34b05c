/*
 * Turns built curves into the lines, marks, axes and legend of a chart, without drawing anything.
 * curvesChartModel settles both axes first, the density axis from the highest value among the
 * current and earlier ramps, then gathers lines, stops and level marks. Beside the inks, the
 * legend gets an entry for a kind of line or mark only when the chart holds one. The tick
 * functions work from a finished AxisScale alone.
 */
#include "app/curves_chart_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "curves/ramp_report.h"
#include "text/number_text.h"

namespace quendal {
namespace {

constexpr int kMostCoverageSteps = 10;  // every tenth of full coverage
constexpr int kMostDensitySteps = 8;
constexpr double kLeastDensityTop = 0.5;
// Of the span, the room left beyond each end: a marker of the largest size stays whole down to
// a plot of 150 pixels.
constexpr double kEndRoom = 0.04;
// Below this, a computed top counts as the step multiple it was meant to be.
constexpr double kRoundingSlack = 1e-9;

// Starts from kLeastDensityTop, so two null pointers, or ramps with no reading above 0.5, still
// give an axis with some height.
double highestDensity(const BuiltCurves* curves, const BuiltCurves* earlier) {
    double top = kLeastDensityTop;
    std::vector<const InkDensities*> all;
    if (curves != nullptr) {
        all = {&curves->measured, &curves->asBuilt};
    }
    if (earlier != nullptr) {
        all.push_back(&earlier->asBuilt);
    }
    for (const InkDensities* inks : all) {
        for (const DensityList& ramp : inks->values) {
            for (const double density : ramp) {
                // A NaN density leaves top as it is, because the comparison inside std::max is
                // then false; swapping the arguments would let it through.
                top = std::max(top, density);
            }
        }
    }
    return top;
}

RampLine rampLine(Ink ink, RampLineKind kind, const std::vector<LadderStep>& ladder,
                  const DensityList& densities) {
    RampLine line{ink, kind, {}};
    // Stops at the end of the shorter list, so a step without a reading gets no point.
    for (std::size_t p = 0; p < ladder.size() && p < densities.size(); ++p) {
        line.points.push_back({static_cast<double>(ladder[p].hexPercent), densities[p]});
    }
    return line;
}

}  // namespace

AxisScale roundAxisScale(double highest, int mostSteps) {
    // Written as a negated comparison so that NaN is turned away too; the caller then gets the
    // default scale, 0 to 1 in tenths.
    if (!(highest > 0.0) || !std::isfinite(highest) || mostSteps < 1) {
        return {};
    }
    // The finest round step first: from the power of ten just below highest / mostSteps.
    double decade = std::pow(10.0, std::floor(std::log10(highest / mostSteps)));
    // For 1.73 in at most 8 steps the decade is 0.1: steps of 0.1 need 18 and steps of 0.2 need 9,
    // so 0.5 wins with 4 and the top is 2.0.
    for (;;) {
        for (const double multiple : std::array{1.0, 2.0, 5.0}) {
            const double step = multiple * decade;
            const double steps = std::ceil(highest / step - kRoundingSlack);
            if (steps <= mostSteps) {
                return {steps * step, step};
            }
        }
        decade *= 10.0;
    }
}

std::vector<double> tickValues(const AxisScale& scale) {
    std::vector<double> ticks;
    // The quotient may fall just under a whole number; rounding keeps the top tick, which a plain
    // cast would drop.
    const auto count = static_cast<int>(std::lround(scale.top / scale.step));
    for (int i = 0; i <= count; ++i) {
        ticks.push_back(i * scale.step);
    }
    return ticks;
}

int tickDecimals(const AxisScale& scale) {
    // A step of 0.5 gives 0.30, rounded up to 1 decimal; 0.05 gives 2; steps of 1 or more give 0.
    return std::max(0, static_cast<int>(std::ceil(-std::log10(scale.step) - 1e-9)));
}

std::string tickLabel(double value, const AxisScale& scale, std::string_view decimalSeparator) {
    std::string label;
    appendFixed(label, value, tickDecimals(scale), decimalSeparator);
    return label;
}

AxisRange axisRange(const AxisScale& scale) {
    const double room = scale.top * kEndRoom;
    return {-room, scale.top + room};
}

AxisScale coverageAxisScale() {
    return roundAxisScale(1.0, kMostCoverageSteps);
}

AxisScale densityAxisScale(const BuiltCurves* curves, const BuiltCurves* earlier) {
    return roundAxisScale(highestDensity(curves, earlier), kMostDensitySteps);
}

Rgb inkRgb(Ink ink) {
    switch (ink) {
        case Ink::Cyan:
            return {0, 160, 227};
        case Ink::Magenta:
            return {214, 0, 122};
        case Ink::Yellow:
            return {222, 180, 0};
        case Ink::Black:
            break;
    }
    return {0, 0, 0};
}

CurvesChartModel curvesChartModel(const BuiltCurves& curves, const BuiltCurves* earlier) {
    CurvesChartModel model;
    model.coverage = coverageAxisScale();
    model.density = densityAxisScale(&curves, earlier);
    bool anyMeasured = false;
    for (const Ink ink : kCurvesFileInks) {
        model.lines.push_back(
            rampLine(ink, RampLineKind::Built, curves.ladder, curves.asBuilt[ink]));
        model.legend.push_back(
            {std::string(inkWord(ink)), inkRgb(ink), RampLineKind::Built, false});
        // Where auto-correction moved a ramp, the readings it started from stay in sight.
        if (curves.measured[ink] != curves.asBuilt[ink]) {
            anyMeasured = true;
            model.lines.push_back(
                rampLine(ink, RampLineKind::Measured, curves.ladder, curves.measured[ink]));
        }
    }
    if (anyMeasured) {
        model.legend.push_back({kMeasuredLineKey, kLegendKeyRgb, RampLineKind::Measured, false});
    }
    if (earlier != nullptr) {
        for (const Ink ink : kCurvesFileInks) {
            // The earlier run brings its own ladder, and its densities are paired with that one,
            // not with the current ladder.
            model.lines.push_back(
                rampLine(ink, RampLineKind::Earlier, earlier->ladder, earlier->asBuilt[ink]));
        }
        model.legend.push_back({kEarlierLineKey, kLegendKeyRgb, RampLineKind::Earlier, false});
    }
    bool anyStop = false;
    for (const Ink ink : kCurvesFileInks) {
        const DensityList& ramp = curves.asBuilt[ink];
        const std::optional<std::int32_t> step = stopStep(ramp, kInkStopShare);
        // With no stop, index becomes ramp.size() and fails the test below. So does a stop at the
        // last step: step 21 of 21 gives index 20, and 21 < 21 is false.
        const auto index = step ? static_cast<std::size_t>(*step - 1) : ramp.size();
        if (index + 1 < ramp.size() && index < curves.ladder.size()) {
            model.stops[ink] = ChartPoint{curves.ladder[index].hexPercent, ramp[index]};
            anyStop = true;
        }
    }
    if (anyStop) {
        model.legend.push_back({kStopsKey, kLegendKeyRgb, RampLineKind::Built, false, true});
    }
    model.levelMarks = measuredLevelMarks(curves);
    bool anyMarks = false;
    for (const Ink ink : kCurvesFileInks) {
        anyMarks = anyMarks || !model.levelMarks[ink].empty();
    }
    if (anyMarks) {
        model.legend.push_back({kLevelMarksKey, kLegendKeyRgb, RampLineKind::Built, true});
    }
    return model;
}

}  // namespace quendal
