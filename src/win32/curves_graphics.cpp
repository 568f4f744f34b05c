/*
 * Paints the curves page and its chart with GDI, and puts the chart's data into words.
 * paintCurvesPage fills the target, asks the layout code for positions in sheet units, scales them
 * to pixels, then hands the chart's rectangle to paintCurvesChart between the heading and the
 * report. The chart measures its texts first, derives the plot rectangle from them and sends the
 * values through one PlotMapping. Helpers draw with whatever font, alignment and clip the device
 * context holds, so the order of the calls matters. Pens, brushes and fonts are made where needed
 * and deleted once they are out of the context.
 */
#include "win32/curves_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/curves_page_layout.h"
#include "win32/wide_text.h"

namespace quendal::win32 {
namespace {

// The sizes in this group are design pixels, multiplied by `unit` where they are used;
// kOutlineDarker is a divisor for colour parts instead.
constexpr double kLineWidth = 2.0;
constexpr double kMarkerSize = 5.0;
constexpr double kLevelMarkSize = 9.0;
constexpr double kOutlineDarker = 1.7;  // yellow's outline must show on white paper
constexpr double kLabelSize = 11.0;     // of the tick labels, titles and legend, in pixels
constexpr double kTickLength = 4.0;
constexpr double kGap = 6.0;
constexpr double kSwatchWidth = 26.0;
constexpr COLORREF kGridColour = RGB(225, 225, 225);
constexpr COLORREF kAxisColour = RGB(90, 90, 90);

COLORREF colourOf(const Rgb& rgb) {
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// GDI draws opaque: an earlier ramp's paleness is its colour blended with the white behind it.
COLORREF paler(const Rgb& rgb) {
    // A part of 255 stays 255 and a part of 0 becomes 255 - kEarlierAlpha, so a smaller alpha
    // brings every colour nearer to white.
    const auto blend = [](int part) {
        return static_cast<BYTE>((part * kEarlierAlpha + 255 * (255 - kEarlierAlpha)) / 255);
    };
    return RGB(blend(rgb.red), blend(rgb.green), blend(rgb.blue));
}

COLORREF darker(const Rgb& rgb) {
    // The cast drops the fraction: a part of 200 gives 200 / 1.7 = 117.6, stored as 117.
    const auto part = [](int value) { return static_cast<BYTE>(value / kOutlineDarker); };
    return RGB(part(rgb.red), part(rgb.green), part(rgb.blue));
}

// Rounds to whole device pixels but never below 1, so thin lines and gaps survive a small unit:
// 5.0 at unit 1.5 gives 8, and 1.0 at unit 0.4 gives 1 rather than 0.
int px(double designPixels, double unit) {
    return std::max(1, static_cast<int>(std::lround(designPixels * unit)));
}

// The negative height asks GDI for the height of the characters rather than of the whole cell. The
// caller owns the font and must delete it after selecting it out.
HFONT sansFont(double pixelHeight, bool bold = false) {
    return CreateFontW(-std::max(1, static_cast<int>(std::lround(pixelHeight))), 0, 0, 0,
                       bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                       VARIABLE_PITCH | FF_SWISS, L"Tahoma");
}

HFONT monoFont(double pixelHeight) {
    return CreateFontW(-std::max(1, static_cast<int>(std::lround(pixelHeight))), 0, 0, 0, FW_NORMAL,
                       FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN,
                       L"Courier New");
}

// Escapement and orientation are in tenths of a degree, so 900 turns the text a quarter turn to
// read upwards. Both are set alike, as GDI's compatible graphics mode expects.
HFONT verticalFont(double pixelHeight) {
    return CreateFontW(-std::max(1, static_cast<int>(std::lround(pixelHeight))), 0, 900, 900,
                       FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS,
                       L"Tahoma");
}

// Measures with the font selected in `dc` at the time, so the caller must select the font it will
// draw with first.
SIZE extentOf(HDC dc, const std::wstring& text) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

// A geometric pen keeps its dashes at any width, where a pen from CreatePen turns solid above one
// pixel. `style` counts only when `dashed` is true. The caller deletes the pen.
HPEN linePen(COLORREF colour, double width, bool dashed, DWORD style = PS_DASH) {
    LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(
        PS_GEOMETRIC | (dashed ? style : PS_SOLID) | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
        static_cast<DWORD>(std::max(1L, std::lround(width))), &brush, 0, nullptr);
}

std::wstring wideTickLabel(double value, const AxisScale& scale,
                           std::string_view decimalSeparator) {
    return wideFromUtf8(tickLabel(value, scale, decimalSeparator));
}

// Where values land in the plot.
struct PlotMapping {
    // Maps linearly, with the low end of `x` on the left edge and the low end of `y` on the bottom
    // edge, since device rows grow downwards. The ranges must not be empty, because their length
    // is the divisor. Values outside a range land outside the plot, which the clip in
    // paintCurvesChart takes care of.
    RECT plot;
    AxisRange x;
    AxisRange y;

    int column(double value) const {
        // With a plot from column 100 to 500 and a range of 0 to 2, the value 0.5 lands at 100 +
        // 0.25 * 400 = 200.
        return plot.left + static_cast<int>(std::lround((value - x.low) / (x.high - x.low) *
                                                        (plot.right - plot.left)));
    }
    int row(double value) const {
        // With top 20, bottom 220 and a range of 0 to 2, the value 1.5 lands at 220 - 0.75 * 200 =
        // 70.
        return plot.bottom - static_cast<int>(std::lround((value - y.low) / (y.high - y.low) *
                                                          (plot.bottom - plot.top)));
    }
};

void drawMarker(HDC dc, POINT at, int size) {
    const int half = size / 2;
    // Ellipse leaves out the right and bottom edges of its box, so size 5 with half 2 covers -2 to
    // +2 around the point and sits centred on it.
    Ellipse(dc, at.x - half, at.y - half, at.x - half + size, at.y - half + size);
}

// Draws one ramp as a polyline through its mapped points, in the order the model gives them, then
// puts a dot on each point unless the ramp is an earlier one.
void drawLine(HDC dc, const PlotMapping& map, const RampLine& line, double unit) {
    const Rgb rgb = inkRgb(line.ink);
    const COLORREF colour = line.kind == RampLineKind::Earlier ? paler(rgb) : colourOf(rgb);
    std::vector<POINT> points;
    for (const ChartPoint& point : line.points) {
        points.push_back({map.column(point.coverage), map.row(point.density)});
    }
    const HPEN pen = linePen(colour, kLineWidth * unit, line.kind != RampLineKind::Built);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    // A line needs two points; a ramp of a single point shows only its marker.
    if (points.size() > 1) {
        Polyline(dc, points.data(), static_cast<int>(points.size()));
    }
    if (line.kind != RampLineKind::Earlier) {
        // The markers get a thin solid pen of their own, as the ramp's wide and possibly dashed
        // pen would break up and swell their outlines.
        const HPEN solid = CreatePen(PS_SOLID, 1, colour);
        const HBRUSH fill = CreateSolidBrush(colour);
        const HGDIOBJ oldMarkerPen = SelectObject(dc, solid);
        const HGDIOBJ oldBrush = SelectObject(dc, fill);
        for (const POINT& at : points) {
            drawMarker(dc, at, px(kMarkerSize, unit));
        }
        // The old objects go back before the deletes, because GDI does not delete a pen or brush
        // properly while it is selected.
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldMarkerPen);
        DeleteObject(fill);
        DeleteObject(solid);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// Where an ink stops rising: a dotted line from its ramp down to the coverage axis.
void drawStop(HDC dc, const PlotMapping& map, const Rgb& rgb, const ChartPoint& stop, double unit) {
    // The style is passed along with dashed = true, since linePen would otherwise ignore it and
    // draw a solid line.
    const HPEN pen = linePen(colourOf(rgb), kLineWidth * unit, true, PS_DOT);
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, map.column(stop.coverage), map.row(0.0), nullptr);
    LineTo(dc, map.column(stop.coverage), map.row(stop.density));
    SelectObject(dc, old);
    DeleteObject(pen);
}

void drawLevelMarks(HDC dc, const PlotMapping& map, const Rgb& rgb,
                    const std::vector<LevelMark>& marks, double unit) {
    // The fill carries the ink's own colour and the darker outline sets the mark off from the
    // paper and from the ramp's smaller dots.
    const HPEN outline = CreatePen(PS_SOLID, px(1.0, unit), darker(rgb));
    const HBRUSH fill = CreateSolidBrush(colourOf(rgb));
    const HGDIOBJ oldPen = SelectObject(dc, outline);
    const HGDIOBJ oldBrush = SelectObject(dc, fill);
    for (const LevelMark& mark : marks) {
        drawMarker(dc, {map.column(mark.position), map.row(mark.density)},
                   px(kLevelMarkSize, unit));
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(fill);
    DeleteObject(outline);
}

// The legend beside the plot, one entry a line: a swatch of the line (or mark) and its text.
void drawLegend(HDC dc, const RECT& area, const std::vector<LegendEntry>& legend, int lineHeight,
                double unit) {
    // Writes with the font and the left and top alignment the caller has set; `y` is the top of
    // the current entry's text.
    int y = area.top;
    for (const LegendEntry& entry : legend) {
        const int middle = y + lineHeight / 2;
        const int swatchLeft = area.left;
        const int swatchRight = area.left + px(kSwatchWidth, unit);
        if (entry.levelMarks) {
            // Reuses drawLevelMarks through a mapping with no height that spans the swatch:
            // position 0.5 falls halfway between its ends, and any density falls on `middle`.
            drawLevelMarks(dc,
                           PlotMapping{{swatchLeft, middle, swatchRight, middle}, {0, 1}, {0, 1}},
                           entry.colour, {LevelMark{0.5, 0.0}}, unit);
        } else {
            const COLORREF colour =
                entry.kind == RampLineKind::Earlier ? paler(entry.colour) : colourOf(entry.colour);
            // A stop entry has to count as dashed whatever its kind, or its dotted style would be
            // dropped for a built ramp.
            const HPEN pen = linePen(colour, kLineWidth * unit,
                                     entry.kind != RampLineKind::Built || entry.stopMarks,
                                     entry.stopMarks ? PS_DOT : PS_DASH);
            const HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, swatchLeft, middle, nullptr);
            LineTo(dc, swatchRight, middle);
            SelectObject(dc, old);
            DeleteObject(pen);
        }
        const std::wstring text = wideFromUtf8(entry.text);
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, swatchRight + px(kGap, unit), y, text.c_str(), static_cast<int>(text.size()));
        y += lineHeight;
    }
}

}  // namespace

void paintCurvesChart(HDC dc, const RECT& area, const CurvesChartModel& model, double unit,
                      std::string_view decimalSeparator) {
    // Everything selected or set below is undone by restoring this state, which is why several
    // SelectObject results are not kept.
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    const HFONT font = sansFont(kLabelSize * unit);
    const HFONT vertical = verticalFont(kLabelSize * unit);
    // Has to come before the metrics and the widths below, which are all taken from the selected
    // font.
    SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int lineHeight = metrics.tmHeight;
    const int gap = px(kGap, unit);

    int legendWidth = 0;
    for (const LegendEntry& entry : model.legend) {
        legendWidth = std::max<int>(legendWidth, extentOf(dc, wideFromUtf8(entry.text)).cx);
    }
    // The swatch, the gap after it and room for the text's overhang at the right edge.
    legendWidth += px(kSwatchWidth, unit) + 2 * gap;

    const std::vector<double> densityTicks = tickValues(model.density);
    const std::vector<double> coverageTicks = tickValues(model.coverage);
    // The widest density label decides how far the plot moves in from the left, so no label runs
    // into the axis title.
    int labelWidth = 0;
    for (const double tick : densityTicks) {
        labelWidth = std::max<int>(
            labelWidth, extentOf(dc, wideTickLabel(tick, model.density, decimalSeparator)).cx);
    }
    // Left of the plot lie the turned title, a gap, the labels, a gap and the ticks: with unit 1,
    // a line height of 13 and labels 20 wide that is 13 + 6 + 20 + 6 + 4 = 49 pixels. Below it lie
    // the ticks, two lines of text and two gaps.
    const RECT plot{area.left + lineHeight + gap + labelWidth + gap + px(kTickLength, unit),
                    area.top + gap, area.right - legendWidth - 2 * gap,
                    area.bottom - px(kTickLength, unit) - 2 * lineHeight - 2 * gap};
    // An area too small for a readable plot is left unpainted, which also keeps an inverted
    // rectangle away from the mapping. The fonts are deleted only after the restore has deselected
    // them.
    if (plot.right - plot.left < 10 || plot.bottom - plot.top < 10) {
        RestoreDC(dc, saved);
        DeleteObject(font);
        DeleteObject(vertical);
        return;
    }
    const PlotMapping map{plot, axisRange(model.coverage), axisRange(model.density)};

    // Grid and ticks at the round values, each labelled.
    const HPEN grid = CreatePen(PS_SOLID, 1, kGridColour);
    const HPEN axis = CreatePen(PS_SOLID, px(1.0, unit), kAxisColour);
    SetTextColor(dc, RGB(0, 0, 0));
    SelectObject(dc, grid);
    for (const double tick : coverageTicks) {
        MoveToEx(dc, map.column(tick), plot.top, nullptr);
        LineTo(dc, map.column(tick), plot.bottom);
    }
    for (const double tick : densityTicks) {
        MoveToEx(dc, plot.left, map.row(tick), nullptr);
        LineTo(dc, plot.right, map.row(tick));
    }
    SelectObject(dc, axis);
    // Rectangle fills its inside with the current brush, so the null brush is needed to keep the
    // grid lines just drawn.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // Rectangle excludes its right and bottom edges; the extra pixel puts the frame exactly on the
    // columns and rows where the range ends are mapped.
    Rectangle(dc, plot.left, plot.top, plot.right + 1, plot.bottom + 1);
    SelectObject(dc, oldBrush);
    // With centre alignment the x given to TextOutW is the middle of the text, so each label sits
    // under its tick.
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    for (const double tick : coverageTicks) {
        const int x = map.column(tick);
        MoveToEx(dc, x, plot.bottom, nullptr);
        LineTo(dc, x, plot.bottom + px(kTickLength, unit));
        const std::wstring label = wideTickLabel(tick, model.coverage, decimalSeparator);
        TextOutW(dc, x, plot.bottom + px(kTickLength, unit), label.c_str(),
                 static_cast<int>(label.size()));
    }
    const std::wstring coverageTitle = wideFromUtf8(kCoverageAxisTitle);
    TextOutW(dc, (plot.left + plot.right) / 2,
             plot.bottom + px(kTickLength, unit) + lineHeight + gap, coverageTitle.c_str(),
             static_cast<int>(coverageTitle.size()));
    // Right alignment makes the labels end at the same column beside the ticks, and half a line
    // height upwards centres each on its tick.
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    for (const double tick : densityTicks) {
        const int y = map.row(tick);
        MoveToEx(dc, plot.left - px(kTickLength, unit), y, nullptr);
        LineTo(dc, plot.left, y);
        const std::wstring label = wideTickLabel(tick, model.density, decimalSeparator);
        TextOutW(dc, plot.left - px(kTickLength, unit) - gap / 2, y - lineHeight / 2, label.c_str(),
                 static_cast<int>(label.size()));
    }
    SelectObject(dc, vertical);
    // Alignment follows the turned text: its centre runs along the plot's height, and its top
    // faces left and lies on area.left.
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    const std::wstring densityTitle = wideFromUtf8(kDensityAxisTitle);
    TextOutW(dc, area.left, (plot.top + plot.bottom) / 2, densityTitle.c_str(),
             static_cast<int>(densityTitle.size()));
    // drawLegend relies on this font and alignment; with those of the title its texts would be
    // turned and centred.
    SelectObject(dc, font);
    SetTextAlign(dc, TA_LEFT | TA_TOP);

    // The ramps, earlier ones first so that the current ones lie over them.
    const int beforeClip = SaveDC(dc);
    // Keeps ramps and marks that leave the axis ranges out of the labels and legend. The extra
    // pixel is there because the clip also excludes its right and bottom edges.
    IntersectClipRect(dc, plot.left, plot.top, plot.right + 1, plot.bottom + 1);
    for (const RampLineKind kind :
         {RampLineKind::Earlier, RampLineKind::Measured, RampLineKind::Built}) {
        for (const RampLine& line : model.lines) {
            if (line.kind == kind) {
                drawLine(dc, map, line, unit);
            }
        }
    }
    // Stops and marks come after all the ramps, so they lie on top; where inks overlap, the later
    // one in kCurvesFileInks covers the earlier.
    for (const Ink ink : kCurvesFileInks) {
        if (model.stops[ink]) {
            drawStop(dc, map, inkRgb(ink), *model.stops[ink], unit);
        }
        drawLevelMarks(dc, map, inkRgb(ink), model.levelMarks[ink], unit);
    }
    // Lifts the clip, as the legend lies outside the plot.
    RestoreDC(dc, beforeClip);

    // The left edge equals area.right - legendWidth, since the plot's right edge was set two gaps
    // short of it.
    drawLegend(dc, {plot.right + 2 * gap, plot.top, area.right, plot.bottom}, model.legend,
               lineHeight + gap / 2, unit);

    // Must come before the deletes, because the context still holds the axis pen and a font.
    RestoreDC(dc, saved);
    DeleteObject(grid);
    DeleteObject(axis);
    DeleteObject(font);
    DeleteObject(vertical);
}

// Walks the same ramps, stops and marks that the chart draws, with a line of text for each ramp
// and for each ink that has a stop or levels.
std::wstring chartDescription(const CurvesChartModel& model) {
    std::string text;
    char number[64] = {};
    const auto add = [&](double coverage, double density) {
        // Six significant digits without trailing zeros: coverage 50 and density 1.25 add " 50
        // 1.25". The page's decimal separator plays no part here.
        std::snprintf(number, sizeof number, " %.6g %.6g", coverage, density);
        text += number;
    };
    for (const RampLine& line : model.lines) {
        text += inkWord(line.ink);
        text += line.kind == RampLineKind::Built      ? " built:"
                : line.kind == RampLineKind::Measured ? " measured:"
                                                      : " earlier:";
        for (const ChartPoint& point : line.points) {
            add(point.coverage, point.density);
        }
        text += "\n";
    }
    for (const Ink ink : kCurvesFileInks) {
        if (model.stops[ink]) {
            text += std::string(inkWord(ink)) + " stops:";
            add(model.stops[ink]->coverage, model.stops[ink]->density);
            text += "\n";
        }
    }
    for (const Ink ink : kCurvesFileInks) {
        if (model.levelMarks[ink].empty()) {
            continue;
        }
        text += std::string(inkWord(ink)) + " levels:";
        for (const LevelMark& mark : model.levelMarks[ink]) {
            add(mark.position, mark.density);
        }
        text += "\n";
    }
    return wideFromUtf8(text);
}

void paintCurvesPage(HDC dc, const RECT& target, const CurvesPage& page) {
    const int saved = SaveDC(dc);
    // Pixels per sheet unit, taken from the width alone: a target 2000 pixels wide on the 1000
    // unit sheet gives 2, so x(30) lies 60 pixels from the left edge.
    const double units = (target.right - target.left) / kSheetWidth;
    const auto x = [&](double sheetUnits) {
        return target.left + static_cast<int>(std::lround(sheetUnits * units));
    };
    const auto y = [&](double sheetUnits) {
        return target.top + static_cast<int>(std::lround(sheetUnits * units));
    };
    const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &target, white);
    DeleteObject(white);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // The height goes in as sheet units too, so the layout adapts to the target's proportions and
    // not to its resolution.
    const CurvesPageLayout layout =
        layOutCurvesPage(page.heading.size(), (target.bottom - target.top) / units);

    // The layout gives baselines for the heading, so lines of different sizes are placed by
    // baseline and not by their tops.
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    for (std::size_t i = 0; i < page.heading.size() && i < layout.heading.size(); ++i) {
        const HFONT font = sansFont(layout.heading[i].size * units, layout.heading[i].bold);
        const HGDIOBJ old = SelectObject(dc, font);
        const std::wstring line = wideFromUtf8(page.heading[i]);
        TextOutW(dc, x(kSheetMargin), y(layout.heading[i].baseline), line.c_str(),
                 static_cast<int>(line.size()));
        SelectObject(dc, old);
        DeleteObject(font);
    }
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    const RECT chartArea{x(layout.chart.left), y(layout.chart.top),
                         x(layout.chart.left + layout.chart.width), y(layout.chart.bottom())};
    // One design pixel of the chart is 1.4 sheet units here, which makes its labels 11 * 1.4 =
    // 15.4 units high. Without earlier curves the model gets a null pointer.
    paintCurvesChart(dc, chartArea,
                     curvesChartModel(page.curves, page.earlier ? &page.earlier->curves : nullptr),
                     units * 1.4, page.decimalSeparator);

    std::vector<std::wstring> lines;
    for (const std::string_view line : page.report) {
        lines.push_back(wideFromUtf8(line));
    }
    // The report is measured at a fixed reference size, whatever the target's resolution, and
    // layOutReport derives the real font size in sheet units from that width and line height.
    const HFONT measure = monoFont(kReportMeasureSize);
    HGDIOBJ old = SelectObject(dc, measure);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    double widest = 0.0;
    for (const std::wstring& line : lines) {
        widest = std::max<double>(widest, extentOf(dc, line).cx);
    }
    SelectObject(dc, old);
    DeleteObject(measure);
    const ReportLayout report = layOutReport(lines.size(), widest, metrics.tmHeight, layout.report);
    const HFONT font = monoFont(report.fontSize * units);
    old = SelectObject(dc, font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is placed from its own sheet position, so rounding to pixels does not add up
        // down the report.
        const SheetPoint at = reportLineAt(report, layout.report, i);
        TextOutW(dc, x(at.x), y(at.y), lines[i].c_str(), static_cast<int>(lines[i].size()));
    }
    SelectObject(dc, old);
    DeleteObject(font);
    RestoreDC(dc, saved);
}

}  // namespace quendal::win32
