#include "import/print_average.h"

#include <gtest/gtest.h>

#include "import/refusal.h"
#include "support/ramp_strips.h"

namespace quendal {
namespace {

using test::RampStrip;
using test::rampStripFile;

constexpr int kCyan = 1;

// A print read `offset` D above the base strip, but for one patch (ink, percent) read `odd` D
// above it.
RampStrip offsetPrint(double offset, int oddInk = -1, double oddPercent = -1, double odd = 0) {
    RampStrip strip;
    const auto base = strip.reading;
    strip.reading = [=](int ink, double percent, int reading) {
        const bool isOdd = ink == oddInk && percent == oddPercent;
        return base(ink, percent, reading) + (isOdd ? odd : offset);
    };
    return strip;
}

std::vector<PrintFile> printsOf(const std::vector<RampStrip>& strips) {
    std::vector<PrintFile> prints;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        prints.push_back({std::string(1, char('A' + i)) + ".txt", rampStripFile(strips[i])});
    }
    return prints;
}

TEST(PrintAverage, EachPatchIsTheMedianOfThePrints) {
    const struct {
        const char* what;
        std::vector<RampStrip> prints;
        RampStrip expected;
    } cases[] = {
        {"three prints: the middle one; an outlier does not pull",
         {offsetPrint(0.0), offsetPrint(0.02), offsetPrint(0.01, kCyan, 50, 0.3)},
         offsetPrint(0.01, kCyan, 50, 0.02)},
        {"two prints: their mean", {offsetPrint(0.0), offsetPrint(0.04)}, offsetPrint(0.02)},
        {"a single print: itself", {offsetPrint(0.03)}, offsetPrint(0.03)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportedMeasurements averaged =
            test::accepted(importAveraged(printsOf(c.prints), {}));
        const ImportedMeasurements expected =
            test::accepted(importMeasurements(rampStripFile(c.expected), {}));
        EXPECT_EQ(averaged.densityText, expected.densityText);
        EXPECT_EQ(averaged.summary.levelsPerInk, expected.summary.levelsPerInk);
        EXPECT_EQ(averaged.summary.prints.size(), c.prints.size() > 1 ? c.prints.size() : 0);
    }
}

TEST(PrintAverage, PatchesThatSpreadBetweenPrintsAreListedWithTheFarthestPrint) {
    struct Spread {
        Ink ink;
        double percent;
        double spread;
        std::string file;
    };
    const struct {
        const char* what;
        std::vector<RampStrip> prints;
        std::vector<Spread> spreads;
    } cases[] = {
        {"one outlier patch",
         {offsetPrint(0.0), offsetPrint(0.02), offsetPrint(0.01, kCyan, 50, 0.3)},
         {{Ink::Cyan, 50, 0.3, "C.txt"}}},
        {"a whole print off: every patch, paper too",
         {offsetPrint(0.0), offsetPrint(0.1), offsetPrint(0.01)},
         {{Ink::Black, 0, 0.1, "B.txt"}}},
        {"exactly the limit passes", {offsetPrint(0.0), offsetPrint(0.05)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportSummary summary =
            test::accepted(importAveraged(printsOf(c.prints), {})).summary;
        ASSERT_GE(summary.spreads.size(), c.spreads.size());
        if (c.spreads.empty()) {
            EXPECT_TRUE(summary.spreads.empty());
        }
        for (std::size_t i = 0; i < c.spreads.size(); ++i) {
            EXPECT_EQ(summary.spreads[i].ink, c.spreads[i].ink);
            EXPECT_EQ(summary.spreads[i].percent, c.spreads[i].percent);
            EXPECT_NEAR(summary.spreads[i].spread, c.spreads[i].spread, 1e-5);
            EXPECT_EQ(summary.spreads[i].file, c.spreads[i].file);
        }
    }
    // A whole print off lists every level of every ramp, paper in each: 4 times 5.
    EXPECT_EQ(test::accepted(importAveraged(printsOf({offsetPrint(0.0), offsetPrint(0.1)}), {}))
                  .summary.spreads.size(),
              20U);
}

TEST(PrintAverage, ThePrintSpreadLinesOfTheSummary) {
    const ImportedMeasurements averaged = test::accepted(importAveraged(
        printsOf({offsetPrint(0.0), offsetPrint(0.02), offsetPrint(0.01, kCyan, 50, 0.3)}), {}));
    const TextList lines = importSummaryLines(averaged.summary, "A.txt");
    const TextList expected = {"Prints averaged (median per patch): 3: A.txt, B.txt, C.txt",
                               "Patches that spread more than 0.05 D between prints:",
                               "  cyan 50% (patch 7): 0.300 D, farthest: C.txt"};
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(TextList(lines.end() - 3, lines.end()), expected);
    const TextList calm = printSpreadLines(
        test::accepted(importAveraged(printsOf({offsetPrint(0.0), offsetPrint(0.01)}), {}))
            .summary);
    EXPECT_EQ(calm.back(), "No patch spreads more than 0.05 D between prints");
}

TEST(PrintAverage, PrintsThatCannotBeAveragedAreRefusedNamingFileAndLevel) {
    RampStrip fewer;
    fewer.levels = {0, 25, 75, 100};
    RampStrip more;
    more.levels = {0, 25, 50, 60, 75, 100};
    RampStrip noSolid;
    noSolid.levels = {0, 25, 50, 75};
    const struct {
        const char* what;
        std::vector<RampStrip> prints;
        std::size_t file;
        std::string reason;
    } cases[] = {
        {"a level missing",
         {RampStrip{}, RampStrip{}, fewer},
         2,
         "no black 50% patch, which \"A.txt\" measures"},
        {"a level more",
         {RampStrip{}, more},
         1,
         "a black 60% patch, which \"A.txt\" does not measure"},
        {"a print that cannot be imported",
         {RampStrip{}, noSolid},
         1,
         "black ramp: no 100% patch; a ramp needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t failed = c.prints.size();
        test::expectRefused(importAveraged(printsOf(c.prints), {}, &failed), c.reason);
        EXPECT_EQ(failed, c.file);
    }
}

}  // namespace
}  // namespace quendal
