#pragma once

#include <array>

#include "app/curves_control_table.h"

namespace quendal {

/// A control's place in a client area, in device pixels.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// What the fronts measure with their own fonts before the window is laid out.
struct CurvesWindowMeasures {
    /// Device pixels of one pixel at 96 DPI.
    double scale = 1.0;
    /// Each button's caption, in device pixels, by control (only the buttons' count).
    std::array<int, kCurvesControls.size()> captionWidths{};
    /// The report's height with room for kReportLinesShown lines, its frame and scroll bar.
    int reportHeight = 0;
};

/// Where each control of the table goes in a client area of `width` x `height` device pixels:
/// the buttons in a row at the top, those held left from the left edge and those held right
/// from the right edge, each as wide as its caption; the report at the bottom, as high as its
/// lines need while the chart keeps kChartLeastHeight; the chart takes the rest.
std::array<PixelBox, kCurvesControls.size()> layOutCurvesWindow(int width, int height,
                                                                const CurvesWindowMeasures& sizes);

/// The smallest client area the window can be made, in pixels at 96 DPI.
inline constexpr int kCurvesLeastHeight =
    kChartLeastHeight + kReportLeastHeight + kCurvesButtonHeight + 4 * kCurvesMargin;

}  // namespace quendal
