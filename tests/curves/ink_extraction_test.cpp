/*
 * Checks the way from the text of a density file to four ramps of densities, one for each ink. One
 * group of tests gives the patch count directly and looks at how rows are sorted and how bad rows
 * are reported. The other detects the count from the text first, then looks at which blocks are
 * chosen, whether they are resampled and whether their readings fit their ink. Charts are
 * generated from a known curve for each ink, so a row that lands in the wrong ramp shows up as a
 * wrong density.
 */
#include "curves/ink_extraction.h"

#include <gtest/gtest.h>

#include <functional>

#include "curves/step_ladder.h"
#include "input/patch_count.h"
#include "support/density_text.h"

namespace quendal {
namespace {

Result<InkDensities> extractAll(const TextList& text, std::int32_t patchCount) {
    // The extraction is given the index of the BEGIN_DATA line itself; the first data row is the
    // line after it.
    return extractInkDensities(text, test::lineIndex(text, "BEGIN_DATA"), patchCount);
}

TEST(ExtractInkDensities, SortsRowsIntoInkBlocksBlackFirst) {
    const Result<InkDensities> inks = extractAll(test::densityText(68), 68);
    ASSERT_TRUE(inks);
    for (std::size_t block = 0; block < kInkCount; ++block) {
        // The block number follows the file's order, while the result is looked up by ink. Block
        // 2, step 3 must therefore be data row 2 * 17 + 3 = 37, counted from 0, in the magenta
        // ramp.
        const DensityList& ramp = (*inks)[kDensityFileInks[block]];
        ASSERT_EQ(ramp.size(), 17u);
        for (int p = 0; p < 17; ++p) {
            EXPECT_NEAR(ramp[p], test::sampleDensity(static_cast<int>(block) * 17 + p), 1e-12);
        }
    }
}

TEST(ExtractInkDensities, NeverReadsRowsBeyondThePatchCount) {
    TextList text = test::densityText(70);
    // The line before END_DATA is the 70th row. It could not be read as a row, so success shows
    // that reading stopped at 68.
    text.replace(test::lineIndex(text, "END_DATA") - 1, "junk that is not a row");
    const Result<InkDensities> inks = extractAll(text, 68);
    ASSERT_TRUE(inks);
    EXPECT_EQ((*inks)[Ink::Yellow].size(), 17u);
}

// A bad row shows two boxes: the row's, then the build's for the ramp it leaves short.
TEST(ExtractInkDensities, ABadRowSaysWhereAndWhichRampItLeftShort) {
    TextList text = test::densityText(68);
    const std::size_t firstRow = test::lineIndex(text, "BEGIN_DATA") + 1;
    // The 51 rows of black, cyan and magenta come first, so + 3 is yellow's fourth row. With three
    // readings given, the missing one is the last column, D_VIS.
    text.replace(firstRow + 51 + 3, "55\tY3\t0.1\t0.2\t0.3");  // fourth yellow row lacks a reading
    const Result<InkDensities> inks = extractAll(text, 68);
    ASSERT_FALSE(inks);
    const Problem& problem = inks.problem();
    EXPECT_EQ(problem.buildButton, BuildButton::Disable);
    ASSERT_EQ(problem.boxes.size(), 2u);
    EXPECT_EQ(problem.boxes[0].message, messages::kDensityFileError);
    EXPECT_EQ(problem.boxes[0].where.line, firstRow + 51 + 3 + 1);  // counted from 1
    EXPECT_EQ(problem.boxes[0].where.column, "D_VIS");
    EXPECT_EQ(problem.boxes[1].message, messages::kDensityCalculationError);
    // Reading stops at the bad row: the 13 good yellow rows after it are not counted, or this
    // would say 16.
    EXPECT_EQ(problem.boxes[1].where.what, "only 3 of the 17 yellow densities could be read");
}

TEST(ExtractInkDensities, FailsWhenThereAreNoPatches) {
    // No patches is a failure, not a success with four empty ramps.
    EXPECT_FALSE(extractAll(test::densityText(68), 0));
}

TEST(ExtractInkDensities, FailsWhenTheTextEndsBeforeThePatchCount) {
    TextList text = test::densityText(68);
    // Ten lines from BEGIN_DATA on are that line and nine rows, so row 10 is the first one
    // missing.
    text.resize(test::lineIndex(text, "BEGIN_DATA") + 10);
    const Result<InkDensities> inks = extractAll(text, 68);
    ASSERT_FALSE(inks);
    EXPECT_EQ(inks.problem().boxes[0].where.what, "the text ends before data row 10 of 68");
    EXPECT_EQ(inks.problem().boxes[1].where.what, "only 9 of the 17 black densities could be read");
}

Result<ExtractedInks> rampsOf(const TextList& text) {
    const Result<std::int32_t> patchCount = detectPatchCount(text);
    // ASSERT_TRUE needs a function that returns void, so a failed detection is recorded here and
    // the extraction goes on with a count of 0.
    EXPECT_TRUE(patchCount);
    return extractInkRamps(text, test::lineIndex(text, "BEGIN_DATA"), patchCount ? *patchCount : 0);
}

// Every step of every ink reads its own ink's curve at `coverage` of the step.
void expectOwnRamps(const InkDensities& inks, std::size_t perInk, double tolerance,
                    const std::function<double(std::size_t step)>& coverage) {
    for (const Ink ink : kDensityFileInks) {
        // Guards the indexing below. It leaves only this helper: the calling test is marked as
        // failed but runs on.
        ASSERT_EQ(inks[ink].size(), perInk) << inkWord(ink);
        for (std::size_t step = 0; step < perInk; ++step) {
            EXPECT_NEAR(inks[ink][step], test::inkDensity(ink, coverage(step)), tolerance)
                << inkWord(ink) << " step " << step + 1;
        }
    }
}

// Rows read as they stand: step k of n at k / (n - 1), as the ramps were printed.
void expectOwnRamps(const InkDensities& inks, std::size_t perInk, double tolerance) {
    expectOwnRamps(inks, perInk, tolerance, [perInk](std::size_t step) {
        // Needs at least two steps, or it divides by zero. Of 17 steps, the first is at 0, the
        // ninth at 8 / 16 = 0.5 and the last at 1.
        return static_cast<double>(step) / static_cast<double>(perInk - 1);
    });
}

// Rows resampled to the ladder: each step at the coverage the curves file gives it.
void expectResampledToTheLadder(const InkDensities& inks, std::size_t perInk, double tolerance) {
    // The ladder is built for the resampled length, not for the number of steps on the chart,
    // since that is where the resampled densities must lie.
    const std::vector<LadderStep> ladder = buildLadder(static_cast<std::int32_t>(perInk));
    expectOwnRamps(inks, perInk, tolerance,
                   [&ladder](std::size_t step) { return ladder[step].hexPercent; });
}

// The ramps of real charts: four blocks of another length than the detected patches per ink.
TEST(ExtractInkRamps, ResamplesRampsOfOtherLengthsFromTheirOwnBlocks) {
    // `steps` is the ramp length on the chart and `perInk` what the detected patch count gives: a
    // chart of 4 * 21 = 84 rows is brought to 17 steps per ink.
    const struct {
        int steps;
        std::size_t perInk;
    } cases[] = {{18, 17}, {20, 17}, {21, 17}, {34, 33}, {40, 33}, {50, 49}, {257, 241}};
    for (const auto& c : cases) {
        // With and without ink names the ramps must come out alike; only the reported way of
        // reading and the start of the note differ.
        for (const bool inkNames : {true, false}) {
            SCOPED_TRACE(std::to_string(c.steps) + (inkNames ? " steps, named" : " steps"));
            const Result<ExtractedInks> ramps =
                rampsOf(test::inkRampsText({c.steps, kDensityFileInks, inkNames, {}}));
            ASSERT_TRUE(ramps);
            EXPECT_EQ(ramps->blocks.reading,
                      inkNames ? BlockReading::BySampleName : BlockReading::EqualBlocks);
            const std::string resampled = "4 ramps of " + std::to_string(c.steps) +
                                          " steps, resampled to " + std::to_string(c.perInk);
            EXPECT_EQ(ramps->note,
                      inkNames ? "Ramps read by their sample names; " + resampled : resampled);
            // Resampled values are interpolated between the chart's steps, hence a wider tolerance
            // than for rows read as they stand.
            expectResampledToTheLadder(ramps->inks, c.perInk, 0.005);
        }
    }
}

TEST(ExtractInkRamps, LeavesAFewTrailingRowsUnread) {
    const TextList exact = test::inkRampsText({17, kDensityFileInks, true, {}});
    const Result<ExtractedInks> expected = rampsOf(exact);
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->blocks.reading, BlockReading::ByPosition);
    expectOwnRamps(expected->inks, 17, 1e-4);
    const std::vector<std::string> paperAgain(4, "69\tPaper\t0.06\t0.05\t0.01\t0.06");
    // The "note" row holds no readings, so the first case would fail if trailing rows were read.
    const std::vector<std::vector<std::string>> cases = {
        {"69\tPaper\t0.06\t0.05\t0.01\t0.06", "70\tnote\tmeasured twice"},
        paperAgain,  // 72 rows: not four ramps of 18
    };
    for (const bool inkNames : {true, false}) {
        for (const auto& trailing : cases) {
            SCOPED_TRACE(std::to_string(trailing.size()) + (inkNames ? " after named" : " after"));
            const Result<ExtractedInks> ramps =
                rampsOf(test::inkRampsText({17, kDensityFileInks, inkNames, trailing}));
            ASSERT_TRUE(ramps);
            EXPECT_EQ(ramps->blocks.reading, BlockReading::ByPosition);
            EXPECT_EQ(ramps->note, "");
            // Exact equality with the chart that has no trailing rows: nothing was shifted or
            // resampled.
            EXPECT_EQ(ramps->inks, expected->inks);
        }
    }
}

TEST(ExtractInkRamps, ReadsBlocksInAnotherOrderByTheirNames) {
    const Result<ExtractedInks> ramps = rampsOf(
        test::inkRampsText({17, {Ink::Cyan, Ink::Magenta, Ink::Yellow, Ink::Black}, true, {}}));
    ASSERT_TRUE(ramps);
    EXPECT_EQ(ramps->note,
              "Ramps read by their sample names, in the file's order cyan, magenta, yellow and "
              "black");
    // Looks each ramp up by ink, so it fails if the blocks are taken by position, which would put
    // cyan's rows in the black ramp.
    expectOwnRamps(ramps->inks, 17, 1e-4);
}

// A row named for the ramp after it moves no rows: the names' blocks would fall.
TEST(ExtractInkRamps, AMisnamedRowMovesNoRowsIntoAnotherRamp) {
    TextList text = test::inkRampsText({17, kDensityFileInks, true, {}});
    // Black has rows 0 to 16 and cyan 17 to 33; the last of these is 33 + 1 = 34 lines after
    // BEGIN_DATA.
    const std::size_t cyanSolid = test::lineIndex(text, "BEGIN_DATA") + 34;
    std::string row(text[cyanSolid]);
    row.replace(row.find("C100"), 4, "M0");
    text.replace(cyanSolid, row);
    const Result<ExtractedInks> ramps = rampsOf(text);
    ASSERT_TRUE(ramps);
    // By the names, cyan would have 16 rows and magenta 18, starting with cyan's solid.
    EXPECT_EQ(ramps->blocks.reading, BlockReading::ByPosition);
    expectOwnRamps(ramps->inks, 17, 1e-4);
}

TEST(ExtractInkRamps, RefusesBlocksWhoseReadingsRiseAsAnotherInksDo) {
    TextList named = test::inkRampsText({17, kDensityFileInks, true, {}});
    // Yellow comes first here, so the first 17 rows hold its readings.
    const TextList yellowRows =
        test::inkRampsText({17, {Ink::Yellow, Ink::Cyan, Ink::Magenta, Ink::Black}, false, {}});
    // Also indexes `yellowRows` below, which relies on both charts having BEGIN_DATA on the same
    // line.
    const std::size_t firstRow = test::lineIndex(named, "BEGIN_DATA") + 1;
    for (std::size_t k = 0; k < 17; ++k) {  // cyan's names, yellow's readings
        std::string row(yellowRows[firstRow + k]);
        // Names on the chart without ink names start with 'P'; everything from there to the next
        // tab gives way to "C0" to "C16", and the readings stay.
        row.replace(row.find('P'), row.find('\t', row.find('P')) - row.find('P'),
                    "C" + std::to_string(k));
        named.replace(firstRow + 17 + k, row);
    }
    const struct {
        const char* name;
        TextList text;
        std::size_t line;
        const char* what;
    } cases[] = {
        {"unnamed blocks in another order",
         test::inkRampsText({17, {Ink::Cyan, Ink::Magenta, Ink::Yellow, Ink::Black}, false, {}}),
         firstRow + 1,
         "the rows from here are read as the black ramp (the blocks run black, cyan, magenta, "
         "yellow), but their readings rise most in D_RED, as a cyan ramp's do"},
        {"names that the readings contradict", named, firstRow + 17 + 1,
         "the rows from here are named for cyan (\"C0\" ...), but their readings rise most in "
         "D_BLUE, as a yellow ramp's do"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<ExtractedInks> ramps = rampsOf(c.text);
        ASSERT_FALSE(ramps);
        // One box, for the first block that disagrees: in the unnamed chart the second and third
        // blocks hold another ink's rows too. No box about a short ramp follows, as the rows
        // themselves are readable.
        ASSERT_EQ(ramps.problem().boxes.size(), 1u);
        EXPECT_EQ(ramps.problem().buildButton, BuildButton::Disable);
        EXPECT_EQ(ramps.problem().first().message, messages::kDensityFileError);
        EXPECT_EQ(ramps.problem().first().where.line, c.line);
        EXPECT_EQ(ramps.problem().first().where.what, c.what);
    }
}

// Rows past the patch count that the names put in a ramp are read as any other.
TEST(ExtractInkRamps, ABadRowOfANamedBlockSaysWhichRampItLeftShort) {
    TextList text = test::inkRampsText({21, kDensityFileInks, true, {}});
    // Yellow's tenth row, past the 68 rows of four ramps of 17.
    const std::size_t row = test::lineIndex(text, "BEGIN_DATA") + 1 + 63 + 9;
    text.replace(row, "73\tY45\t0.1\t0.2\t0.3");
    const Result<ExtractedInks> ramps = rampsOf(text);
    ASSERT_FALSE(ramps);
    ASSERT_EQ(ramps.problem().boxes.size(), 2u);
    EXPECT_EQ(ramps.problem().boxes[0].where.line, row + 1);
    // Counted against the block's own 21 rows, not the 17 steps it would be resampled to.
    EXPECT_EQ(ramps.problem().boxes[1].where.what,
              "only 9 of the 21 yellow densities could be read");
}

}  // namespace
}  // namespace quendal
