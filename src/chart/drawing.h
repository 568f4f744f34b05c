#pragma once

#include <string>
#include <vector>

namespace quendal::chart {

// What the chart's file writers draw: plain values, so that the writers (built as a module of
// their own) need nothing else of the program. Millimetres from a page's top left corner.

/// A rectangle filled with ink coverages in percent.
struct DrawnFill {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double cyan = 0.0;
    double magenta = 0.0;
    double yellow = 0.0;
    double black = 0.0;
};

/// A line of black text, as large as fits its box, left aligned (or centred) and never outside
/// it.
struct DrawnText {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::string text;  // ASCII
    bool centred = false;
};

/// A black triangle filling its box, pointing right: where a strip starts and which way it is
/// read.
struct DrawnMark {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

struct DrawnPage {
    std::vector<DrawnFill> fills;
    std::vector<DrawnText> texts;
    std::vector<DrawnMark> marks;
};

struct ChartDrawing {
    double widthMm = 0.0;
    double heightMm = 0.0;
    std::string name;      // the document's name, in the file's own fields
    std::string software;  // the product that made it
    std::vector<DrawnPage> pages;
};

}  // namespace quendal::chart
