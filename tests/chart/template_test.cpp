#include "chart/chart_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_requests.h"

namespace quendal::chart {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         start = end + 2, end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
    return lines;
}

TEST(PercentText, WritesEveryStepCoverageInFull) {
    const std::pair<double, std::string> cases[] = {
        {0.0, "0"}, {100.0, "100"}, {100.0 / 256, "0.390625"}, {50.0, "50"}, {6.25, "6.25"}};
    for (const auto& [percent, text] : cases) {
        EXPECT_EQ(percentText(percent), text);
    }
}

TEST(TemplateText, NamesItsChartAndListsEveryPatchInReadingOrder) {
    const ChartLayout layout = layOutChart(testRequest("strip-8mm", "Letter", 17, 42)).value();
    const std::vector<std::string> lines = linesOf(templateText(layout));
    ASSERT_GT(lines.size(), layout.patches.size());
    EXPECT_EQ(lines.front(), "CGATS.17");
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const std::string expected[] = {"KEYWORD\t\"STEPS\"",
                                    "STEPS\t17",
                                    "INSTRUMENT\t\"strip-8mm\"",
                                    "PAPER\t\"Letter\"",
                                    "SEED\t42",
                                    "CREATED\t\"2026-01-31\"",
                                    "SAMPLE_ID\tSAMPLE_LOC\tCMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K",
                                    "NUMBER_OF_SETS\t" + std::to_string(layout.patches.size())};
    for (const std::string& line : expected) {
        EXPECT_TRUE(has(line)) << line;
    }
    const auto begin = std::find(lines.begin(), lines.end(), "BEGIN_DATA");
    ASSERT_NE(begin, lines.end());
    ASSERT_EQ(static_cast<std::size_t>(lines.end() - begin), layout.patches.size() + 2);
    EXPECT_EQ(lines.back(), "END_DATA");
    for (std::size_t i = 0; i < layout.patches.size(); ++i) {
        const PlacedPatch& placed = layout.patches[i];
        std::istringstream row(*(begin + 1 + static_cast<std::ptrdiff_t>(i)));
        int id = 0;
        std::string location;
        double inks[4] = {};
        row >> id >> location >> inks[0] >> inks[1] >> inks[2] >> inks[3];
        EXPECT_EQ(id, placed.sampleId);
        EXPECT_EQ(location, placed.location);
        const PatchInk order[] = {PatchInk::Cyan, PatchInk::Magenta, PatchInk::Yellow,
                                  PatchInk::Black};
        for (int ink = 0; ink < 4; ++ink) {
            EXPECT_EQ(inks[ink], placed.patch.ink == order[ink] ? placed.patch.percent : 0.0)
                << location;
        }
    }
}

TEST(TemplateText, TheSameRequestGivesTheSameBytesAndAnotherSeedOthers) {
    const auto text = [](std::uint64_t seed) {
        return templateText(layOutChart(testRequest("scan-table", "A3", 33, seed)).value());
    };
    EXPECT_EQ(text(5), text(5));
    EXPECT_NE(text(5), text(6));
}

}  // namespace
}  // namespace quendal::chart
