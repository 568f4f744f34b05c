#include "chart/layout.h"

#include <algorithm>
#include <cmath>

namespace quendal::chart {
namespace {

constexpr double kLabelWidthMm = 9.0;     // room for two letters and the start mark
constexpr double kLabelHeightMm = 5.0;    // at most; less across narrow strips
constexpr double kLabelGapMm = 2.0;       // between a label and its strip's lead-in
constexpr double kLettersWidthMm = 5.5;   // of the label, the letters'
constexpr double kStartMarkLeftMm = 6.0;  // from the label's left, the start mark's
constexpr double kStartMarkWidthMm = 2.5;
constexpr double kStartMarkHeightShare = 0.8;  // of the label's height
constexpr double kTitleHeightMm = 5.0;
constexpr double kTitleGapMm = 3.0;  // between the last strip and the title
// Column numbers stand in the gap under a page's last strip, touching neither it nor the foot.
constexpr double kColumnNumberGapMm = 0.4;
constexpr double kColumnNumberHeightMm = 2.2;
// The foot: the steps and seed at its full height on the left, two lines beside them.
constexpr double kFootKeyShare = 0.42;
constexpr double kFootGapMm = 3.0;
constexpr double kFootLineMm = 2.4;

// How many patches fit in a strip and how many strips on a page.
struct Capacity {
    int perStrip = 0;
    int stripsPerPage = 0;
};

double stripStart(const Rect& printable) {
    return printable.x + kLabelWidthMm + kLabelGapMm;
}

double firstStripTop(const Rect& printable, const Instrument& instrument) {
    return printable.y + instrument.clipMarginMm;
}

Result<Capacity> capacityOf(const Rect& printable, const Instrument& instrument) {
    const double length =
        std::min(instrument.longestStripMm, printable.right() - stripStart(printable));
    const double rows =
        printable.bottom() - kTitleHeightMm - kTitleGapMm - firstStripTop(printable, instrument);
    Capacity capacity;
    capacity.perStrip = static_cast<int>(std::floor(
        (length - instrument.leadInMm - instrument.runOutMm) / instrument.patchLengthMm));
    capacity.stripsPerPage = static_cast<int>(std::floor(
        (rows + instrument.stripGapMm) / (instrument.stripWidthMm + instrument.stripGapMm)));
    if (capacity.perStrip < 1 || capacity.stripsPerPage < 1) {
        return failureOf("the instrument's strips do not fit on the paper");
    }
    return capacity;
}

// The strip lengths: full strips, the last one shorter unless the reader needs them full, in
// which case paper patches make up the difference.
std::vector<int> stripLengths(std::vector<Patch>& patches, const Capacity& capacity, bool full) {
    const auto count = static_cast<int>(patches.size());
    const int strips = (count + capacity.perStrip - 1) / capacity.perStrip;
    if (full) {
        patches.insert(patches.end(), static_cast<std::size_t>(strips * capacity.perStrip - count),
                       Patch{});
    }
    std::vector<int> lengths(static_cast<std::size_t>(strips), capacity.perStrip);
    lengths.back() = static_cast<int>(patches.size()) - (strips - 1) * capacity.perStrip;
    return lengths;
}

std::string titleOf(const ChartRequest& request, int page, int pages) {
    return request.product + " target chart - " + std::to_string(request.steps) +
           " steps per ink - " + std::string(request.instrument.name) + " - " +
           std::string(request.paper.name) + " - seed " + std::to_string(request.seed) + " - " +
           request.date + " - page " + std::to_string(page + 1) + " of " + std::to_string(pages);
}

Strip placeStrip(const ChartLayout& layout, int index, int length) {
    const Instrument& instrument = layout.request.instrument;
    const Rect printable = layout.printable();
    const int row = index % layout.stripsPerPage;
    const double top = firstStripTop(printable, instrument) +
                       row * (instrument.stripWidthMm + instrument.stripGapMm);
    Strip strip;
    strip.letter = stripLetters(index);
    strip.page = index / layout.stripsPerPage;
    strip.travel = {stripStart(printable), top,
                    instrument.leadInMm + length * instrument.patchLengthMm + instrument.runOutMm,
                    instrument.stripWidthMm};
    const double labelHeight = std::min(kLabelHeightMm, instrument.stripWidthMm);
    const double labelTop = top + (instrument.stripWidthMm - labelHeight) / 2;
    strip.label = {printable.x, labelTop, kLettersWidthMm, labelHeight};
    const double markHeight = labelHeight * kStartMarkHeightShare;
    strip.start = {printable.x + kStartMarkLeftMm, labelTop + (labelHeight - markHeight) / 2,
                   kStartMarkWidthMm, markHeight};
    return strip;
}

std::string keyOf(const ChartRequest& request) {
    return std::to_string(request.steps) + " steps per ink - seed " + std::to_string(request.seed);
}

std::string detailsOf(const ChartRequest& request, int page, int pages) {
    return request.product + " target chart - " + std::string(request.instrument.name) + " - " +
           std::string(request.paper.name) + " - " + request.date + " - page " +
           std::to_string(page + 1) + " of " + std::to_string(pages);
}

PageFoot footOf(const ChartRequest& request, const Rect& box, int page, int pages) {
    const double keyWidth = box.width * kFootKeyShare;
    const double rest = box.width - keyWidth - kFootGapMm;
    const double restLeft = box.x + keyWidth + kFootGapMm;
    return {{box.x, box.y, keyWidth, box.height},
            keyOf(request),
            {restLeft, box.y, rest, kFootLineMm},
            {restLeft, box.bottom() - kFootLineMm, rest, kFootLineMm},
            detailsOf(request, page, pages)};
}

// A number over every column under the last strip of each page: strips start together and their
// patches are of one length, so the columns line up from strip to strip.
void numberColumns(ChartLayout& layout) {
    for (int page = 0; page < layout.pages; ++page) {
        const Strip* last = nullptr;
        for (const Strip& strip : layout.strips) {
            if (strip.page == page) {
                last = &strip;
            }
        }
        if (last == nullptr) {
            continue;
        }
        const Instrument& instrument = layout.request.instrument;
        for (int column = 0; column < layout.patchesPerStrip; ++column) {
            const double left =
                last->travel.x + instrument.leadInMm + column * instrument.patchLengthMm;
            layout.columnNumbers.push_back({page,
                                            {left, last->travel.bottom() + kColumnNumberGapMm,
                                             instrument.patchLengthMm, kColumnNumberHeightMm},
                                            std::to_string(column + 1)});
        }
    }
}

}  // namespace

bool touches(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

Rect ChartLayout::printable() const {
    const Paper& paper = request.paper;
    return {paper.unprintableMm, paper.unprintableMm, paper.widthMm - 2 * paper.unprintableMm,
            paper.heightMm - 2 * paper.unprintableMm};
}

std::string stripLetters(int index) {
    std::string letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

Result<ChartLayout> layOutChart(const ChartRequest& request) {
    ChartLayout layout;
    layout.request = request;
    const Result<Capacity> fits = capacityOf(layout.printable(), request.instrument);
    if (!fits) {
        return fits.problem();
    }
    const Capacity& capacity = *fits;
    layout.patchesPerStrip = capacity.perStrip;
    layout.stripsPerPage = capacity.stripsPerPage;
    std::vector<Patch> patches = rampPatches(request.steps, kPaperPatches);
    const std::vector<int> lengths =
        stripLengths(patches, capacity, request.instrument.needsFullStrips);
    const Result<std::vector<Patch>> order = orderPatches(patches, lengths, request.seed);
    if (!order) {
        return order.problem();
    }
    const std::vector<Patch>& ordered = *order;
    const auto strips = static_cast<int>(lengths.size());
    layout.pages = (strips + capacity.stripsPerPage - 1) / capacity.stripsPerPage;
    std::size_t next = 0;
    for (int s = 0; s < strips; ++s) {
        Strip strip = placeStrip(layout, s, lengths[static_cast<std::size_t>(s)]);
        for (int p = 0; p < lengths[static_cast<std::size_t>(s)]; ++p, ++next) {
            const Rect box{
                strip.travel.x + request.instrument.leadInMm + p * request.instrument.patchLengthMm,
                strip.travel.y, request.instrument.patchLengthMm, strip.travel.height};
            layout.patches.push_back({ordered[next], static_cast<int>(next) + 1,
                                      strip.letter + std::to_string(p + 1), strip.page, box});
        }
        layout.strips.push_back(std::move(strip));
    }
    const Rect printable = layout.printable();
    for (int page = 0; page < layout.pages; ++page) {
        layout.titles.push_back(titleOf(request, page, layout.pages));
        layout.titleBoxes.push_back(
            {printable.x, printable.bottom() - kTitleHeightMm, printable.width, kTitleHeightMm});
        layout.feet.push_back(footOf(request, layout.titleBoxes.back(), page, layout.pages));
    }
    numberColumns(layout);
    return layout;
}

}  // namespace quendal::chart
