/*
 * Checks how the rows of a density file are divided among the four inks, first from the sample
 * names and then from the readings. A name yields an ink and perhaps a coverage; runs of such
 * names yield blocks, each a first row counted from 0 and a number of rows; and the block lengths,
 * their order and the way they were found yield the note shown to the user. The helpers build name
 * lists from letter and length pairs, so a case reads as the layout of a chart.
 */
#include "curves/ink_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quendal {
namespace {

TEST(InkOfSampleName, KnowsTheInkByItsLetterOrWordAndTakesTheCoverageAfterIt) {
    const struct {
        const char* name;
        // Empty where the name must give no result at all; `percent` is then not compared.
        std::optional<Ink> ink;
        // Empty beside an ink where the ink is known but the rest of the name is no coverage.
        std::optional<double> percent;
    } cases[] = {
        {"K0", Ink::Black, 0.0},
        {"c100", Ink::Cyan, 100.0},
        {"M6.25", Ink::Magenta, 6.25},
        {"Y_50%", Ink::Yellow, 50.0},
        {"Cyan 50%", Ink::Cyan, 50.0},
        {"MAGENTA25", Ink::Magenta, 25.0},
        {"black", Ink::Black, std::nullopt},
        {"K", Ink::Black, std::nullopt},
        {"C12b", Ink::Cyan, std::nullopt},     // the ink, but no plain coverage
        {"K150", Ink::Black, std::nullopt},    // no coverage beyond 100 %
        {"Cyá0", std::nullopt, std::nullopt},  // another word
        {"Key", std::nullopt, std::nullopt},
        {"Mid", std::nullopt, std::nullopt},
        {"A1", std::nullopt, std::nullopt},
        {"P12", std::nullopt, std::nullopt},
        {"12", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<NamedInk> named = inkOfSampleName(c.name);
        // Stops the case on a mismatch, so `*c.ink` below is read only where the case holds an
        // ink.
        ASSERT_EQ(named.has_value(), c.ink.has_value());
        if (named) {
            EXPECT_EQ(named->ink, *c.ink);
            EXPECT_EQ(named->percent, c.percent);
        }
    }
}

// `rows` names of each of `inks`, in order: "K0", "K1", ...
std::vector<std::string> namesOf(const std::vector<std::pair<char, int>>& runs) {
    std::vector<std::string> names;
    for (const auto& [letter, rows] : runs) {
        for (int row = 0; row < rows; ++row) {
            // The number restarts at 0 with each run: {'K', 2}, {'C', 1} gives "K0", "K1", "C0".
            names.push_back(letter + std::to_string(row));
        }
    }
    return names;
}

std::optional<InkBlocks> blocksOf(const std::vector<std::string>& names) {
    // The views borrow the characters of `names`, which the caller keeps alive until the call
    // returns.
    const std::vector<std::string_view> views(names.begin(), names.end());
    return blocksBySampleName(views);
}

TEST(BlocksBySampleName, FindsEachInksRunInAnyOrder) {
    const std::optional<InkBlocks> ordered =
        blocksOf(namesOf({{'K', 21}, {'C', 21}, {'M', 21}, {'Y', 21}}));
    ASSERT_TRUE(ordered);
    EXPECT_EQ(ordered->reading, BlockReading::BySampleName);
    // Magenta starts after 21 black and 21 cyan rows, at 42.
    EXPECT_EQ(ordered->blocks[Ink::Magenta], (InkBlock{42, 21}));
    EXPECT_EQ(ordered->fileOrder(), kDensityFileInks);

    // Lengths may differ a little, and each start is the sum of the lengths before it: 17, 17 + 18
    // = 35, 35 + 16 = 51.
    const std::optional<InkBlocks> other =
        blocksOf(namesOf({{'C', 17}, {'M', 18}, {'Y', 16}, {'K', 17}}));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->blocks[Ink::Cyan], (InkBlock{0, 17}));
    EXPECT_EQ(other->blocks[Ink::Magenta], (InkBlock{17, 18}));
    EXPECT_EQ(other->blocks[Ink::Yellow], (InkBlock{35, 16}));
    EXPECT_EQ(other->blocks[Ink::Black], (InkBlock{51, 17}));
    EXPECT_EQ(other->fileOrder(), (std::array{Ink::Cyan, Ink::Magenta, Ink::Yellow, Ink::Black}));
}

TEST(BlocksBySampleName, TheLastBlockIsAsLongAsTheOthers) {
    // Trailing rows stay unread; a last row whose name lost its ink stays in the last block.
    std::vector<std::string> trailing = namesOf({{'K', 17}, {'C', 17}, {'M', 17}, {'Y', 17}});
    // "Y17" is a good yellow name and would make the last block 18 rows if names alone set its
    // end.
    trailing.insert(trailing.end(), {"Y17", "Paper"});
    std::vector<std::string> lostLast = namesOf({{'K', 17}, {'C', 17}, {'M', 17}, {'Y', 17}});
    // Only 16 names now show yellow, yet the block must still have 17 rows.
    lostLast.back() = "Jaune100";
    for (const auto& names : {trailing, lostLast}) {
        const std::optional<InkBlocks> blocks = blocksOf(names);
        ASSERT_TRUE(blocks);
        EXPECT_EQ(blocks->blocks[Ink::Yellow], (InkBlock{51, 17}));
    }
}

TEST(BlocksBySampleName, ShowsNothingWhereTheNamesDoNotShowFourBlocks) {
    std::vector<std::string> unnamedInside = namesOf({{'K', 17}, {'C', 17}, {'M', 17}, {'Y', 17}});
    // Row 20 is the fourth of cyan's rows 17 to 33, so the unknown name cuts that run in two.
    unnamedInside[20] = "Cyá3";
    std::vector<std::string> locations;  // strips A to Y of a chart, read in order
    // Strips C, K, M and Y look like ink names, but each is a run of three rows with other letters
    // between them.
    for (const char strip : std::string("ABCDEFGHIJKLMNOPQRSTUVWXY")) {
        for (int patch = 1; patch <= 3; ++patch) {
            locations.push_back(strip + std::to_string(patch));
        }
    }
    const std::vector<std::vector<std::string>> cases = {
        namesOf({{'K', 17}, {'C', 17}, {'M', 17}}),                      // three inks
        namesOf({{'K', 17}, {'C', 8}, {'M', 17}, {'C', 9}, {'Y', 17}}),  // cyan twice
        namesOf({{'K', 17}, {'C', 3}, {'M', 17}, {'Y', 17}}),            // too short to resample
        unnamedInside,
        locations,
        {},
    };
    for (const auto& names : cases) {
        EXPECT_FALSE(blocksOf(names)) << names.size() << " names";
    }
}

TEST(InkRisingAs, TellsTheColouredInksByTheReadingThatRisesMost) {
    // Rises are counted from these paper readings. Cyan's first reading climbs 1.48 - 0.06 = 1.42,
    // far ahead of its others; "red and green alike" climbs 1.14 and 0.95, too close to tell, and
    // "hardly rising" at most 0.06.
    constexpr RowReadings kPaper = {0.06, 0.05, 0.01, 0.06};
    const struct {
        const char* name;
        RowReadings solid;
        std::optional<Ink> ink;
    } cases[] = {
        {"inkjet cyan", {1.48, 0.85, 0.39, 1.09}, Ink::Cyan},
        {"inkjet magenta", {0.25, 1.47, 0.98, 0.62}, Ink::Magenta},
        {"inkjet yellow", {0.07, 0.15, 0.95, 0.10}, Ink::Yellow},
        {"black", {1.60, 1.58, 1.54, 1.56}, std::nullopt},
        {"the same in every filter", {0.9, 0.9, 0.9, 0.9}, std::nullopt},
        {"hardly rising", {0.12, 0.07, 0.02, 0.07}, std::nullopt},
        {"red and green alike", {1.2, 1.0, 0.3, 0.9}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inkRisingAs(kPaper, c.solid), c.ink) << c.name;
    }
}

TEST(BlocksNote, SaysHowTheRowsWereRead) {
    // Magenta keeps the place it gets here, row 34; moving the other three gives the order yellow,
    // black, magenta, cyan.
    InkBlocks named = blocksByPosition(17, 68);
    named.reading = BlockReading::BySampleName;
    named.blocks[Ink::Cyan] = {51, 17};
    named.blocks[Ink::Black] = {17, 17};
    named.blocks[Ink::Yellow] = {0, 17};
    InkBlocks uneven = blocksByPosition(21, 84);
    uneven.reading = BlockReading::BySampleName;
    // Only the length changes, so the note has to list the four lengths but no unusual file order.
    uneven.blocks[Ink::Yellow].rows = 20;
    const struct {
        InkBlocks blocks;
        std::int32_t perInk;
        const char* note;
    } cases[] = {
        {blocksByPosition(17, 68), 17, ""},
        {equalBlocks(84), 17, "4 ramps of 21 steps, resampled to 17"},
        {equalBlocks(1028), 241, "4 ramps of 257 steps, resampled to 241"},
        {named, 17,
         "Ramps read by their sample names, in the file's order yellow, black, magenta and cyan"},
        {uneven, 17,
         "Ramps read by their sample names; ramps of 21, 21, 21 and 20 steps (black, cyan, "
         "magenta and yellow), resampled to 17"},
    };
    for (const auto& c : cases) {
        // Resampling is mentioned where the block length differs from `perInk`: 84 rows make ramps
        // of 21, not 17, while 68 rows make ramps of 17 and need no note.
        EXPECT_EQ(blocksNote(c.blocks, c.perInk), c.note);
    }
}

}  // namespace
}  // namespace quendal
