#include "chart/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "chart/chart_requests.h"
#include "curves/step_ladder.h"
#include "input/patch_count.h"

namespace quendal::chart {
namespace {

std::string letterOf(const std::string& location) {
    return location.substr(0, location.find_first_of("0123456789"));
}

bool startsStrip(const PlacedPatch& placed) {
    return placed.location.substr(letterOf(placed.location).size()) == "1";
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() + 1e-9 &&
           inner.bottom() <= outer.bottom() + 1e-9;
}

// Every size on every paper for every instrument: a small, a common and the largest ramp.
template <typename Check>
void forEveryChart(Check check) {
    for (const Instrument& instrument : instruments()) {
        for (const std::string_view paper : kPaperNames) {
            for (const std::int32_t steps : {17, 33, 241}) {
                SCOPED_TRACE(std::string(instrument.name) + " on " + std::string(paper) + ", " +
                             std::to_string(steps) + " steps");
                check(layOutChart(testRequest(instrument.name, paper, steps)).value());
            }
        }
    }
}

TEST(ChartLayout, EverythingLiesInThePrintableAreaAndNoStripIsLongerThanTheInstrumentReads) {
    forEveryChart([](const ChartLayout& layout) {
        const Rect printable = layout.printable();
        const Instrument& instrument = layout.request.instrument;
        for (const Strip& strip : layout.strips) {
            EXPECT_TRUE(inside(strip.travel, printable)) << strip.letter;
            EXPECT_TRUE(inside(strip.label, printable)) << strip.letter;
            EXPECT_LE(strip.travel.width, instrument.longestStripMm) << strip.letter;
            EXPECT_GE(strip.travel.y, printable.y + instrument.clipMarginMm) << strip.letter;
        }
        for (const PlacedPatch& placed : layout.patches) {
            EXPECT_TRUE(inside(placed.box, printable)) << placed.location;
        }
        for (const Rect& title : layout.titleBoxes) {
            EXPECT_TRUE(inside(title, printable));
        }
        for (const Strip& strip : layout.strips) {
            EXPECT_TRUE(inside(strip.start, printable)) << strip.letter;
        }
        for (const ColumnNumber& number : layout.columnNumbers) {
            EXPECT_TRUE(inside(number.box, printable)) << number.text;
        }
        for (std::size_t page = 0; page < layout.feet.size(); ++page) {
            const PageFoot& foot = layout.feet[page];
            for (const Rect& part : {foot.key, foot.instruction, foot.details}) {
                EXPECT_TRUE(inside(part, layout.titleBoxes[page]));
            }
            EXPECT_FALSE(touches(foot.key, foot.instruction) || touches(foot.key, foot.details) ||
                         touches(foot.instruction, foot.details));
        }
    });
}

// What the printer and the one who measures read on each page: where each strip starts and
// which way it is read, the number over each column (with the letter, the template's "C5"),
// how to print it, and the steps and seed in the foot's largest type.
TEST(ChartLayout, EachPageTellsItsReaderWhatToDo) {
    forEveryChart([](const ChartLayout& layout) {
        ASSERT_EQ(layout.feet.size(), static_cast<std::size_t>(layout.pages));
        std::map<int, std::vector<std::string>> numbers;
        for (const ColumnNumber& number : layout.columnNumbers) {
            numbers[number.page].push_back(number.text);
        }
        for (int page = 0; page < layout.pages; ++page) {
            ASSERT_EQ(numbers[page].size(), static_cast<std::size_t>(layout.patchesPerStrip));
            EXPECT_EQ(numbers[page].front(), "1");
            EXPECT_EQ(numbers[page].back(), std::to_string(layout.patchesPerStrip));
            const PageFoot& foot = layout.feet[static_cast<std::size_t>(page)];
            EXPECT_EQ(foot.keyText, std::to_string(layout.request.steps) +
                                        " steps per ink - seed " +
                                        std::to_string(layout.request.seed));
            EXPECT_EQ(foot.key.height, layout.titleBoxes[static_cast<std::size_t>(page)].height);
            EXPECT_NE(foot.detailsText.find("page " + std::to_string(page + 1) + " of "),
                      std::string::npos);
        }
        // Each patch's template location names its strip's letter and its column's number.
        for (const PlacedPatch& placed : layout.patches) {
            const std::string letter = letterOf(placed.location);
            const auto strip = std::find_if(layout.strips.begin(), layout.strips.end(),
                                            [&](const Strip& s) { return s.letter == letter; });
            ASSERT_NE(strip, layout.strips.end());
            const auto column =
                std::find_if(layout.columnNumbers.begin(), layout.columnNumbers.end(),
                             [&](const ColumnNumber& n) {
                                 return n.page == placed.page && n.box.x == placed.box.x;
                             });
            ASSERT_NE(column, layout.columnNumbers.end()) << placed.location;
            EXPECT_EQ(letter + column->text, placed.location);
            // The start mark points at the strip's patches, left of its lead-in.
            EXPECT_LT(strip->start.right(), strip->travel.x);
            EXPECT_GT(strip->start.x, strip->label.right());
        }
    });
    EXPECT_NE(std::string(kPrintInstruction).find("without colour management"), std::string::npos);
    EXPECT_NE(std::string(kPrintInstruction).find("without linearization"), std::string::npos);
}

TEST(ChartLayout, LabelsAndTitlesTouchNoStrip) {
    forEveryChart([](const ChartLayout& layout) {
        for (const Strip& labelled : layout.strips) {
            for (const Strip& strip : layout.strips) {
                if (strip.page != labelled.page) {
                    continue;
                }
                EXPECT_FALSE(touches(labelled.label, strip.travel))
                    << labelled.letter << " and " << strip.letter;
                EXPECT_FALSE(touches(labelled.start, strip.travel))
                    << labelled.letter << " and " << strip.letter;
                EXPECT_FALSE(
                    touches(layout.titleBoxes[static_cast<std::size_t>(strip.page)], strip.travel))
                    << strip.letter;
                if (&strip != &labelled) {
                    EXPECT_FALSE(touches(labelled.label, strip.label))
                        << labelled.letter << " and " << strip.letter;
                }
            }
        }
        for (const ColumnNumber& number : layout.columnNumbers) {
            EXPECT_FALSE(
                touches(number.box, layout.titleBoxes[static_cast<std::size_t>(number.page)]))
                << number.text;
            for (const Strip& strip : layout.strips) {
                EXPECT_FALSE(strip.page == number.page && touches(number.box, strip.travel))
                    << number.text << " and " << strip.letter;
            }
        }
    });
}

TEST(ChartLayout, PatchesSitInTheirStripsPastTheLeadInAndApartFromEachOther) {
    forEveryChart([](const ChartLayout& layout) {
        const Instrument& instrument = layout.request.instrument;
        EXPECT_GE(instrument.patchLengthMm, instrument.apertureMm);
        EXPECT_GE(instrument.stripWidthMm, instrument.apertureMm);
        std::map<std::string, const Strip*> strips;
        for (const Strip& strip : layout.strips) {
            strips[strip.letter] = &strip;
        }
        for (std::size_t i = 0; i < layout.patches.size(); ++i) {
            const PlacedPatch& placed = layout.patches[i];
            const std::string letter = letterOf(placed.location);
            ASSERT_TRUE(strips.count(letter)) << placed.location;
            const Strip& strip = *strips[letter];
            EXPECT_EQ(placed.page, strip.page);
            EXPECT_TRUE(inside(placed.box, strip.travel)) << placed.location;
            EXPECT_GE(placed.box.x, strip.travel.x + instrument.leadInMm - 1e-9);
            EXPECT_LE(placed.box.right(), strip.travel.right() - instrument.runOutMm + 1e-9);
            EXPECT_EQ(placed.sampleId, static_cast<int>(i) + 1);
        }
    });
}

TEST(ChartLayout, HoldsEveryStepOfEveryInkOnceAndPaper) {
    forEveryChart([](const ChartLayout& layout) {
        const std::int32_t steps = layout.request.steps;
        std::map<PatchInk, std::multiset<double>> coverages;
        for (const PlacedPatch& placed : layout.patches) {
            coverages[placed.patch.ink].insert(placed.patch.percent);
        }
        std::multiset<double> expected;
        for (const LadderStep& step : buildLadder(steps)) {
            expected.insert(step.hexPercent * 100.0);
        }
        for (const PatchInk ink :
             {PatchInk::Cyan, PatchInk::Magenta, PatchInk::Yellow, PatchInk::Black}) {
            EXPECT_EQ(coverages[ink], expected);
        }
        EXPECT_GE(coverages[PatchInk::Paper].size(), static_cast<std::size_t>(kPaperPatches));
        EXPECT_EQ(layout.patches.size(),
                  4 * static_cast<std::size_t>(steps) + coverages[PatchInk::Paper].size());
    });
}

TEST(ChartLayout, StripsAreFullWhereTheReaderNeedsItAndFillAsManyPagesAsNeeded) {
    forEveryChart([](const ChartLayout& layout) {
        std::map<std::string, int> perStrip;
        for (const PlacedPatch& placed : layout.patches) {
            ++perStrip[letterOf(placed.location)];
        }
        ASSERT_EQ(perStrip.size(), layout.strips.size());
        for (const Strip& strip : layout.strips) {
            EXPECT_LE(perStrip[strip.letter], layout.patchesPerStrip);
            if (layout.request.instrument.needsFullStrips) {
                EXPECT_EQ(perStrip[strip.letter], layout.patchesPerStrip) << strip.letter;
            }
        }
        const auto strips = static_cast<int>(layout.strips.size());
        EXPECT_EQ(layout.pages, (strips + layout.stripsPerPage - 1) / layout.stripsPerPage);
        EXPECT_EQ(layout.strips.back().page, layout.pages - 1);
        EXPECT_EQ(layout.titles.size(), static_cast<std::size_t>(layout.pages));
    });
}

TEST(ChartLayout, NeighboursInAStripAndStripEndsAgainstPaperDifferEnough) {
    forEveryChart([](const ChartLayout& layout) {
        const Patch paper{};
        for (std::size_t i = 0; i < layout.patches.size(); ++i) {
            const PlacedPatch& placed = layout.patches[i];
            const bool first = startsStrip(placed);
            const bool last = i + 1 == layout.patches.size() || startsStrip(layout.patches[i + 1]);
            const Patch& before = first ? paper : layout.patches[i - 1].patch;
            EXPECT_GE(patchDifference(before, placed.patch), kLeastNeighbourDifference)
                << placed.location;
            if (last) {
                EXPECT_GE(patchDifference(placed.patch, paper), kLeastNeighbourDifference)
                    << placed.location;
            }
        }
    });
}

TEST(ChartLayout, TheSeedDecidesTheOrder) {
    const auto order = [](std::uint64_t seed) {
        const ChartLayout layout = layOutChart(testRequest("strip-4.5mm", "A4", 33, seed)).value();
        std::vector<Patch> patches;
        for (const PlacedPatch& placed : layout.patches) {
            patches.push_back(placed.patch);
        }
        return patches;
    };
    EXPECT_EQ(order(11), order(11));
    EXPECT_NE(order(11), order(12));
}

TEST(ChartLayout, ManyPatchesTakeMorePages) {
    const ChartLayout layout = layOutChart(testRequest("strip-8mm", "A4", 241)).value();
    EXPECT_GT(layout.pages, 1);
    std::set<int> pagesUsed;
    for (const PlacedPatch& placed : layout.patches) {
        pagesUsed.insert(placed.page);
    }
    EXPECT_EQ(pagesUsed.size(), static_cast<std::size_t>(layout.pages));
    EXPECT_NE(layout.titles[0], layout.titles[1]);
}

TEST(StripLetters, RunOnPastZ) {
    const std::pair<int, std::string> cases[] = {{0, "A"},   {25, "Z"},  {26, "AA"},  {27, "AB"},
                                                 {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [index, letters] : cases) {
        EXPECT_EQ(stripLetters(index), letters) << index;
    }
}

}  // namespace
}  // namespace quendal::chart
