#include "import/ink_channels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "import/import_measurements.h"
#include "import/refusal.h"
#include "support/ramp_strips.h"

namespace quendal {
namespace {

using test::RampStrip;
using test::rampStripFile;

const std::vector<std::string> kFiveInks = {"Cyan", "Magenta", "Yellow", "Black", "Orange"};

TextList importedText(const RampStrip& strip) {
    const Result<ImportedMeasurements> imported = importMeasurements(rampStripFile(strip), {});
    EXPECT_TRUE(imported.ok()) << imported.problem().first().where.what;
    return imported ? imported->densityText : TextList{};
}

// A vendor's header naming channel k: LGOMCCHANNEL0k "InkName = 'NAME' InkType = ...".
std::string vendorChannels(const std::vector<std::string>& inks) {
    std::string header;
    for (std::size_t i = 0; i < inks.size(); ++i) {
        const std::string keyword = "LGOMCCHANNEL0" + std::to_string(i + 1);
        header += "KEYWORD\t\"" + keyword + "\"\n" + keyword + "\t\"InkName = '" + inks[i] +
                  "' InkType = 'Process' Density = 1.4\"\n";
    }
    return header;
}

TEST(InkChannels, InkNamesAnyLetterCaseAndLetters) {
    const struct {
        const char* name;
        std::optional<Ink> ink;
    } cases[] = {{"Cyan", Ink::Cyan},      {"MAGENTA", Ink::Magenta}, {"y", Ink::Yellow},
                 {"K", Ink::Black},        {"black", Ink::Black},     {"B", std::nullopt},
                 {"Orange", std::nullopt}, {"Cyan2", std::nullopt},   {"", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(inkOfName(c.name), c.ink) << c.name;
    }
}

TEST(InkChannels, NamedChannelsReadAsTheCmykColumnsWould) {
    // Each header shape names the same channels; every import equals the CMYK file's, with the
    // orange patches left out.
    const TextList cmyk = importedText(RampStrip{});
    const std::vector<std::string> kcmy = {"Black", "Cyan", "Magenta", "Yellow"};
    const struct {
        const char* what;
        std::vector<std::string> channels;
        std::string header;
    } cases[] = {
        {"several quoted names", kFiveInks, ""},
        {"one value split at commas", kFiveInks,
         "INK_NAMES\t\"Cyan, Magenta, Yellow, Black, Orange\"\n"},
        {"bare letters, another order, lower case keyword", kcmy, "ink_names\tk c m y\n"},
        {"one value split at blanks", kcmy, "COLORANT_NAMES \"black cyan magenta yellow\"\n"},
        {"a keyword per channel", kFiveInks,
         "COLORANT_1\t\"Cyan\"\nCOLORANT_2\t\"Magenta\"\nCOLORANT_3\t\"Yellow\"\nCOLORANT_4\t"
         "\"Black\"\nCOLORANT_5\t\"Orange\"\n"},
        {"channel names with their number", kcmy,
         "CHANNEL_NAME_1 K\r\nCHANNEL_NAME_2 C\r\nCHANNEL_NAME_3 M\r\nCHANNEL_NAME_4 Y\r\n"},
        {"a vendor's keyword per channel, five inks", kFiveInks, vendorChannels(kFiveInks)},
        {"a vendor's keyword per channel, seven inks",
         {"Cyan", "Magenta", "Yellow", "Black", "Orange", "Green", "Violet"},
         vendorChannels({"Cyan", "Magenta", "Yellow", "Black", "Orange", "Green", "Violet"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RampStrip strip;
        strip.channelInks = c.channels;
        strip.inkNamesHeader = c.header;
        EXPECT_EQ(importedText(strip), cmyk);
    }
}

TEST(InkChannels, UnnamedOrIncompleteChannelsAreRefusedNamingThem) {
    const struct {
        const char* what;
        std::vector<std::string> channels;
        std::string header;
        bool named;
        std::vector<std::string> reasons;
    } cases[] = {
        {"no names",
         kFiveInks,
         "",
         false,
         {"device values in 5CLR_1 (no ink named), 5CLR_2 (no ink named)",
          "the header names no ink for 5CLR_1", "INK_NAMES"}},
        {"a channel without a name",
         kFiveInks,
         "INK_NAMES \"Cyan\" \"Magenta\" \"Yellow\"\n",
         true,
         {"5CLR_3 \"Yellow\", 5CLR_4 (no ink named)", "names no ink for 5CLR_4"}},
        {"no black channel",
         {"Cyan", "Magenta", "Yellow", "Black"},
         "INK_NAMES \"Cyan\" \"Magenta\" \"Yellow\" \"Orange\"\n",
         true,
         {"4CLR_4 \"Orange\"", "no channel of black ink"}},
        {"two cyan channels",
         {"Cyan", "Magenta", "Yellow", "Black"},
         "INK_NAMES \"C\" \"M\" \"Cyan\" \"K\"\n",
         true,
         {"4CLR_3 \"Cyan\"", "two channels of cyan ink"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RampStrip strip;
        strip.channelInks = c.channels;
        strip.inkNamesHeader = c.header;
        strip.nameInks = c.named;
        for (const std::string& reason : c.reasons) {
            test::expectRefused(importMeasurements(rampStripFile(strip), {}), reason);
        }
    }
}

TEST(InkChannels, TheSummaryNamesTheInksLeftOut) {
    RampStrip strip;
    strip.channelInks = {"Cyan", "Magenta", "Yellow", "Black", "Orange", "Green", "Violet"};
    strip.inkNamesHeader = vendorChannels(strip.channelInks);
    const Result<ImportedMeasurements> imported = importMeasurements(rampStripFile(strip), {});
    ASSERT_TRUE(imported.ok());
    const TextList lines = importSummaryLines(imported->summary, "seven.txt");
    EXPECT_NE(std::ranges::find(lines,
                                "Inks left out (their patches and overprints): Orange, Green, "
                                "Violet"),
              lines.end());
    EXPECT_TRUE(importMeasurements(rampStripFile(RampStrip{}), {})->summary.notes.empty());
}

TEST(InkChannels, CmykColumnsWinOverNumberedOnesAndAreNeededWithoutThem) {
    // A file with neither is refused naming both ways of telling the inks apart.
    std::string file = rampStripFile(RampStrip{});
    file.replace(file.find("CMYK_C"), 6, "CMYK_X");
    test::expectRefused(importMeasurements(file, {}), "no CMYK_C field");
    test::expectRefused(importMeasurements(file, {}), "nCLR_1");
}

}  // namespace
}  // namespace quendal
