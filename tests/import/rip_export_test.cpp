/*
 * Builds a RIP's export text from small measured ramps, runs it through importMeasurements and
 * checks what comes out. The ramps are shared constants: ripExport lays them out as blocks, the
 * importer has to tell from the readings which ink each block is, and stepsOf picks one ink's rows
 * back out of the density text for expectRow to compare with the ramp that went in. Accepted
 * exports are checked for their steps, summary and notes, and malformed ones for the reason they
 * are refused with.
 */
#include "import/rip_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "import/import_measurements.h"
#include "import/refusal.h"

namespace quendal {
namespace {

using Row = std::array<double, 4>;

// Ramps measured on an inkjet at 0, 25, 50, 75 and 100 % (red, green, blue, visual), from a
// public set of 21-step ramps; orange and green of our own making.
const std::vector<Row> kBlack = {{0.068, 0.051, -0.007, 0.06},
                                 {0.71, 0.664, 0.642, 0.678},
                                 {1.204, 1.153, 1.131, 1.154},
                                 {1.484, 1.446, 1.416, 1.431},
                                 {1.601, 1.578, 1.543, 1.56}};
// From paper to full ink cyan climbs 1.418 in red (0.062 to 1.48) but 0.805 in green and 0.401 in
// blue. That lead of one filter is what marks the block as cyan, so changed readings must keep it.
const std::vector<Row> kCyan = {{0.062, 0.047, -0.012, 0.056},
                                {0.512, 0.231, 0.053, 0.356},
                                {0.899, 0.45, 0.157, 0.635},
                                {1.215, 0.645, 0.266, 0.864},
                                {1.48, 0.852, 0.389, 1.089}};
// Green leads here with a rise of 1.427, against 0.99 in blue and 0.188 in red.
const std::vector<Row> kMagenta = {{0.063, 0.047, -0.012, 0.057},
                                   {0.071, 0.558, 0.277, 0.288},
                                   {0.122, 1.0, 0.572, 0.447},
                                   {0.179, 1.282, 0.778, 0.54},
                                   {0.251, 1.474, 0.978, 0.623}};
const std::vector<Row> kYellow = {{0.064, 0.048, -0.011, 0.057},
                                  {0.068, 0.072, 0.407, 0.072},
                                  {0.067, 0.094, 0.647, 0.081},
                                  {0.067, 0.12, 0.804, 0.09},
                                  {0.068, 0.154, 0.945, 0.102}};
// Blue rises by 1.31, more than yellow's 0.956, but green rises by 0.85 as well, where yellow's
// green gains about 0.11. An importer that took the steepest blue for yellow would fail on this
// block.
const std::vector<Row> kOrange = {{0.065, 0.05, -0.01, 0.058},
                                  {0.07, 0.3, 0.45, 0.15},
                                  {0.08, 0.55, 0.85, 0.25},
                                  {0.09, 0.75, 1.1, 0.33},
                                  {0.1, 0.9, 1.3, 0.4}};
// Red leads narrowly, 1.136 against 1.06 in blue, and stays below cyan's 1.418.
const std::vector<Row> kGreen = {{0.064, 0.049, -0.01, 0.057},
                                 {0.4, 0.12, 0.35, 0.2},
                                 {0.75, 0.2, 0.65, 0.35},
                                 {1.0, 0.27, 0.9, 0.45},
                                 {1.2, 0.33, 1.05, 0.52}};

// A RIP's export of these blocks: its first line, BEGIN_DATA, rows of four densities and Lab
// with float noise and trailing tabs, END_DATA without a line end.
std::string ripExport(const std::vector<std::vector<Row>>& blocks,
                      const std::string& firstLine = "XRip 9.2 Linearization Data\tAverage of 4") {
    std::string text = firstLine + "\r\nBEGIN_DATA\r\n";
    for (const std::vector<Row>& block : blocks) {
        for (const Row& row : block) {
            for (const double d : row) {
                text += std::to_string(d - 1e-8) + "\t";
            }
            text += "95.1\t0.2\t-2.1\t\t\r\n";
        }
    }
    return text + "END_DATA";
}

// The readings of one ink's steps in the density text made, each step's four values.
std::vector<Row> stepsOf(const TextList& text, char letter) {
    std::vector<Row> rows;
    for (const std::string_view line : text) {
        std::array<double, 4> values{};
        char name[16] = {};
        int id = 0;
        // Only a line giving all six fields counts, a number, a name and four readings, which
        // drops the header and keyword lines. The copy into a std::string gives sscanf the
        // terminator a string_view need not have, and %15s leaves the last of name's 16 bytes for
        // its own.
        if (std::sscanf(std::string(line).c_str(), "%d %15s %lf %lf %lf %lf", &id, name, &values[0],
                        &values[1], &values[2], &values[3]) == 6 &&
            name[0] == letter) {
            rows.push_back(values);
        }
    }
    return rows;
}

// The tolerance leaves room for the rounding of text on the way in and out, and is still far below
// the gap between neighbouring steps of a rising filter.
void expectRow(const Row& made, const Row& measured) {
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i], measured[i], 1e-4) << "reading " << i;
    }
}

TEST(RipExport, EachBlockIsTheInkWhoseFilterRisesInAnyOrder) {
    // The second order moves black from first to last, which shifts every block, so an importer
    // going by position would pass one round and fail the other.
    for (const auto& blocks : {std::vector{kBlack, kCyan, kMagenta, kYellow},
                               std::vector{kCyan, kMagenta, kYellow, kBlack}}) {
        const Result<ImportedMeasurements> imported = importMeasurements(ripExport(blocks), {});
        ASSERT_TRUE(imported.ok()) << imported.problem().first().where.what;
        EXPECT_EQ(imported->summary.steps, 17);
        // Five levels per ink went in and 17 steps come out, so most steps are interpolated
        // between readings.
        EXPECT_EQ(imported->summary.levelsPerInk, (PerInk<std::size_t>{{5, 5, 5, 5}}));
        // Pointers to the ramps in PerInk's order of black, cyan, magenta and yellow, which stays
        // the same whichever way the blocks were laid out.
        const PerInk<const std::vector<Row>*> measured = {{&kBlack, &kCyan, &kMagenta, &kYellow}};
        for (const auto& [ink, letter] :
             {std::pair{Ink::Black, 'K'}, std::pair{Ink::Cyan, 'C'}, std::pair{Ink::Magenta, 'M'},
              std::pair{Ink::Yellow, 'Y'}}) {
            SCOPED_TRACE(letter);
            const std::vector<Row> steps = stepsOf(imported->densityText, letter);
            // Stops the test before back() and steps[8] could reach into a list that is too short.
            ASSERT_EQ(steps.size(), 17u);
            expectRow(steps.back(), measured[ink]->back());
            // Step 8 of 0 to 16 lies at 8/16, the coverage of the ramp's third reading, so the
            // value must be that reading and not an interpolated one.
            expectRow(steps[8], (*measured[ink])[2]);  // 50 %
        }
        const TextList lines = importSummaryLines(imported->summary, "lin.txt");
        // The export's first line is kept whole as the instrument, its tab included.
        EXPECT_NE(std::ranges::find(lines, "Instrument: XRip 9.2 Linearization Data\tAverage of 4"),
                  lines.end());
        EXPECT_NE(std::ranges::find(lines,
                                    "Each reading the average of 4 measurements, as the export "
                                    "says"),
                  lines.end());
    }
}

TEST(RipExport, SixInksKeepTheFourAndNameTheOthersLeftOut) {
    const std::string six = ripExport({kCyan, kMagenta, kYellow, kBlack, kOrange, kGreen});
    const Result<ImportedMeasurements> imported = importMeasurements(six, {});
    ASSERT_TRUE(imported.ok()) << imported.problem().first().where.what;
    const Result<ImportedMeasurements> four =
        importMeasurements(ripExport({kCyan, kMagenta, kYellow, kBlack}), {});
    // The other inks' blocks play no part, their paper neither.
    EXPECT_EQ(imported->densityText, four->densityText);
    ASSERT_EQ(imported->summary.notes.size(), 2u);
    EXPECT_EQ(imported->summary.notes.front(),
              "Inks left out (none of black, cyan, magenta and yellow): lines 23-27, rising most "
              "in blue; lines 28-32, rising most in red");
}

TEST(RipExport, RowsThatAreNoSuchExportAreRefusedWithTheReason) {
    // Each text breaks one rule. 25 rows divide into neither 4 nor 6 equal blocks; the second has
    // 20 rows, but its third block opens at 0.558 in green instead of paper; the third has 9
    // values where ripExport writes 7; the last has four sound blocks with cyan twice, so it is
    // refused only once magenta is missed.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"five blocks", ripExport({kBlack, kCyan, kMagenta, kYellow, kGreen}),
         "the 25 rows are not 4 or 6 blocks of equal length each starting at paper"},
        {"a block that does not start at paper",
         ripExport({kBlack,
                    kCyan,
                    {kMagenta[1], kMagenta[1], kMagenta[2], kMagenta[3], kMagenta[4]},
                    kYellow}),
         "not 4 or 6 blocks"},
        {"an index before the densities", "RIP\nBEGIN_DATA\n1 0.1 0.1 0.1 0.1 95 0 0 0\nEND_DATA\n",
         "line 3: 9 values; a file without a data format is read as a RIP's export"},
        {"no magenta block", ripExport({kBlack, kCyan, kYellow, kCyan}),
         "magenta ramp: no 100% patch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT inside expectRefused leaves that helper alone, so the remaining cases still
        // run after a failure.
        test::expectRefused(importMeasurements(c.text, {}), c.reason);
    }
}

}  // namespace
}  // namespace quendal
