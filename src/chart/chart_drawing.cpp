#include "chart/chart_drawing.h"

namespace quendal::chart {
namespace {

DrawnFill fillOf(const PlacedPatch& placed) {
    const Rect& box = placed.box;
    DrawnFill fill{box.x, box.y, box.width, box.height};
    const double percent = placed.patch.percent;
    switch (placed.patch.ink) {
        case PatchInk::Cyan:
            fill.cyan = percent;
            break;
        case PatchInk::Magenta:
            fill.magenta = percent;
            break;
        case PatchInk::Yellow:
            fill.yellow = percent;
            break;
        case PatchInk::Black:
            fill.black = percent;
            break;
        case PatchInk::Paper:
            break;
    }
    return fill;
}

DrawnText textOf(const Rect& box, const std::string& text, bool centred = false) {
    return {box.x, box.y, box.width, box.height, text, centred};
}

// What the foot of a page tells the printer and the one who measures.
void drawFoot(const PageFoot& foot, DrawnPage& page) {
    page.texts.push_back(textOf(foot.key, foot.keyText));
    page.texts.push_back(textOf(foot.instruction, kPrintInstruction));
    page.texts.push_back(textOf(foot.details, foot.detailsText));
}

}  // namespace

ChartDrawing drawChart(const ChartLayout& layout) {
    const ChartRequest& request = layout.request;
    ChartDrawing drawing;
    drawing.widthMm = request.paper.widthMm;
    drawing.heightMm = request.paper.heightMm;
    drawing.name = layout.titles.empty() ? std::string() : layout.titles.front();
    drawing.software = request.product;
    drawing.pages.resize(static_cast<std::size_t>(layout.pages));
    for (const PlacedPatch& placed : layout.patches) {
        if (placed.patch.ink != PatchInk::Paper) {
            drawing.pages[static_cast<std::size_t>(placed.page)].fills.push_back(fillOf(placed));
        }
    }
    for (const Strip& strip : layout.strips) {
        DrawnPage& page = drawing.pages[static_cast<std::size_t>(strip.page)];
        page.texts.push_back(textOf(strip.label, strip.letter));
        page.marks.push_back({strip.start.x, strip.start.y, strip.start.width, strip.start.height});
    }
    for (const ColumnNumber& number : layout.columnNumbers) {
        drawing.pages[static_cast<std::size_t>(number.page)].texts.push_back(
            textOf(number.box, number.text, true));
    }
    for (std::size_t page = 0; page < drawing.pages.size(); ++page) {
        drawFoot(layout.feet[page], drawing.pages[page]);
    }
    return drawing;
}

}  // namespace quendal::chart
