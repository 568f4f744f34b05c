/*
 * Places the Curves window's controls in a client area, in device pixels. The buttons are set from
 * both edges towards the middle, and the height left under them is shared between chart and
 * report. Fixed measures are scaled from 96 DPI, while caption widths and the report's height
 * arrive already in device pixels and must not be scaled again.
 */
#include "app/curves_window_layout.h"

#include <algorithm>
#include <cmath>

namespace quendal {
namespace {

int scaled(int pixels, double scale) {
    // Rounds to the nearest pixel, halves away from zero: 5 pixels at a scale of 1.5 become 8.
    return static_cast<int>(std::lround(pixels * scale));
}

}  // namespace

std::array<PixelBox, kCurvesControls.size()> layOutCurvesWindow(int width, int height,
                                                                const CurvesWindowMeasures& sizes) {
    std::array<PixelBox, kCurvesControls.size()> places{};
    const int margin = scaled(kCurvesMargin, sizes.scale);
    const int buttonHeight = scaled(kCurvesButtonHeight, sizes.scale);
    const auto buttonWidth = [&sizes](CurvesControl control) {
        const int caption = sizes.captionWidths[static_cast<std::size_t>(control)];
        return std::max(caption + scaled(kCurvesButtonPadding, sizes.scale),
                        scaled(kCurvesButtonLeast, sizes.scale));
    };
    int left = margin;
    for (const CurvesControlRow& row : kCurvesControls) {
        if (row.end == RowEnd::Left) {
            const int w = buttonWidth(row.control);
            places[static_cast<std::size_t>(row.control)] = {left, margin, w, buttonHeight};
            left += w + margin;
        }
    }
    int right = width - margin;
    // Walked backwards so that the last right-held button in the table touches the right margin
    // and the row still reads in table order.
    for (auto row = kCurvesControls.rbegin(); row != kCurvesControls.rend(); ++row) {
        if (row->end == RowEnd::Right) {
            const int w = buttonWidth(row->control);
            right -= w;
            places[static_cast<std::size_t>(row->control)] = {right, margin, w, buttonHeight};
            right -= margin;
        }
    }
    const int top = margin + buttonHeight + margin;
    const int room = height - top - margin;
    // The report gives up height before the chart does. With a room of 400, a least chart height
    // of 200 and a margin of 10, a report wanting 250 gets 190 and the chart 200. The clamp needs
    // a reportHeight that is not negative.
    const int report =
        std::clamp(room - scaled(kChartLeastHeight, sizes.scale) - margin, 0, sizes.reportHeight);
    // In a window too low for both, the report is already 0 and the chart stops at 0 instead of
    // going negative.
    const int chart = std::max(0, room - report - margin);
    const int inner = std::max(0, width - 2 * margin);
    places[static_cast<std::size_t>(CurvesControl::curvesChart)] = {margin, top, inner, chart};
    places[static_cast<std::size_t>(CurvesControl::rampReport)] = {margin, top + chart + margin,
                                                                   inner, report};
    return places;
}

}  // namespace quendal
