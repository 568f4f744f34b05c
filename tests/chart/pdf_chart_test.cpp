#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_drawing.h"
#include "chart/chart_files.h"
#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "chart/template_rows.h"

namespace quendal::chart {
namespace {

// The operands of every DeviceCMYK fill ("C M Y K k") in uncompressed page contents, in order.
std::vector<std::array<double, 4>> cmykFills(const std::string& pdf) {
    std::vector<std::array<double, 4>> fills;
    std::istringstream words(pdf);
    std::vector<std::string> last;
    std::string word;
    while (words >> word) {
        if (word == "k" && last.size() >= 4) {
            std::array<double, 4> inks{};
            for (std::size_t i = 0; i < 4; ++i) {
                inks[i] = std::stod(last[last.size() - 4 + i]);
            }
            fills.push_back(inks);
        }
        last.push_back(word);
    }
    return fills;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

TEST(PdfChart, PatchesAreDeviceCmykFillsOfTheTemplatesValuesOnePageAPage) {
    const ChartLayout layout = layOutChart(testRequest("strip-8mm", "A4", 129));
    ASSERT_GT(layout.pages, 1);
    const auto rows = templateRows(templateText(layout));
    const std::string pdf = pdfChartBytes(drawChart(layout), false);
    EXPECT_EQ(count(pdf, "/Type /Page\n") + count(pdf, "/Type /Page\r"),
              static_cast<std::size_t>(layout.pages));
    // Patches first on each page, then the labels' and the title's black: printed patches in
    // reading order, paper left bare.
    std::vector<std::array<double, 4>> expected;
    for (int page = 0; page < layout.pages; ++page) {
        for (const PlacedPatch& placed : layout.patches) {
            if (placed.page == page && placed.patch.ink != PatchInk::Paper) {
                expected.push_back(rows.at(placed.location));
            }
        }
        const auto labels = static_cast<std::size_t>(
            std::count_if(layout.strips.begin(), layout.strips.end(),
                          [page](const Strip& strip) { return strip.page == page; }));
        expected.insert(expected.end(), labels + 1, {0.0, 0.0, 0.0, 100.0});
    }
    const std::vector<std::array<double, 4>> fills = cmykFills(pdf);
    ASSERT_EQ(fills.size(), expected.size());
    for (std::size_t i = 0; i < fills.size(); ++i) {
        for (std::size_t ink = 0; ink < 4; ++ink) {
            EXPECT_NEAR(fills[i][ink], expected[i][ink] / 100, 1e-4) << "fill " << i;
        }
    }
    EXPECT_EQ(count(pdf, "DeviceRGB"), 0u);
}

TEST(PdfChart, TheSameChartGivesTheSameBytes) {
    const auto bytes = [](std::uint64_t seed) {
        return pdfChartBytes(
            drawChart(layOutChart(testRequest("strip-4.5mm", "Letter", 33, seed))));
    };
    const std::string first = bytes(9);
    EXPECT_EQ(first.substr(0, 5), "%PDF-");
    EXPECT_EQ(first, bytes(9));
    EXPECT_NE(first, bytes(10));
}

}  // namespace
}  // namespace quendal::chart
