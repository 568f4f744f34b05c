#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/instruments.h"
#include "chart/paper.h"
#include "chart/patches.h"
#include "text/problem.h"

namespace quendal::chart {

/// A rectangle on a page in millimetres from its top left corner, y downwards.
struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
};

/// Whether two rectangles share any area or edge.
bool touches(const Rect& a, const Rect& b);

/// What a chart is made of.
struct ChartRequest {
    std::int32_t steps = 33;  // patches per ink, one per step of the curves file
    Instrument instrument;
    Paper paper;
    std::uint64_t seed = 0;
    std::string date;     // as the title shows it, given so that a chart can be made again
    std::string product;  // the product named in the title
};

/// One patch where it is printed and read.
struct PlacedPatch {
    Patch patch;
    int sampleId = 0;      // 1, 2, ... in reading order
    std::string location;  // strip letter and patch number in the strip: "A1", "A2", ... "AB7"
    int page = 0;          // from 0
    Rect box;
};

/// One strip: its letter, its label, its start mark (a triangle pointing the way it is read)
/// and the length a reader travels (lead-in to run-out).
struct Strip {
    std::string letter;
    int page = 0;
    Rect label;
    Rect start;
    Rect travel;
};

/// A number over a column of patches, as the template counts them along each strip: with the
/// strip's letter it names a patch ("C5").
struct ColumnNumber {
    int page = 0;
    Rect box;
    std::string text;
};

/// What each page's foot tells the one who prints and measures it.
struct PageFoot {
    Rect key;  // the steps and the seed, large: they tie the print to its template
    std::string keyText;
    Rect instruction;  // how to print it
    Rect details;      // product, instrument, paper, date and page
    std::string detailsText;
};

/// How the chart must be printed for its readings to mean anything.
inline constexpr char kPrintInstruction[] =
    "Print at 100 % size without colour management and without linearization "
    "(no ICC profile, no RIP curves)";

struct ChartLayout {
    ChartRequest request;
    int patchesPerStrip = 0;
    int stripsPerPage = 0;
    int pages = 0;
    std::vector<PlacedPatch> patches;  // in reading order: page, strip, then along the strip
    std::vector<Strip> strips;
    std::vector<std::string> titles;          // one a page: the document's name, all its facts
    std::vector<Rect> titleBoxes;             // one a page: the foot, below the strips
    std::vector<PageFoot> feet;               // one a page, inside its title box
    std::vector<ColumnNumber> columnNumbers;  // under each page's last strip
    /// The area a printer prints on: the paper less its unprinted edges.
    [[nodiscard]] Rect printable() const;
};

/// The letters of strip `index` (from 0): A ... Z, AA, AB, ...
std::string stripLetters(int index);

/// Lays out the ramps of `request` for its instrument on as many pages as they need; a problem
/// when the instrument's strips do not fit on the paper.
Result<ChartLayout> layOutChart(const ChartRequest& request);

}  // namespace quendal::chart
