#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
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
    const ChartLayout layout = layOutChart(testRequest("strip-8mm", "A4", 129)).value();
    ASSERT_GT(layout.pages, 1);
    const auto rows = templateRows(templateText(layout));
    const std::string pdf = pdfChartBytes(drawChart(layout), false).value();
    EXPECT_EQ(count(pdf, "/Type /Page\n") + count(pdf, "/Type /Page\r"),
              static_cast<std::size_t>(layout.pages));
    // Patches first on each page, then the black of the start marks, the strips' letters, the
    // column numbers and the foot's three lines: printed patches in reading order, paper left
    // bare.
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
        const auto columns = static_cast<std::size_t>(
            std::count_if(layout.columnNumbers.begin(), layout.columnNumbers.end(),
                          [page](const ColumnNumber& number) { return number.page == page; }));
        expected.insert(expected.end(), 2 * labels + columns + 3, {0.0, 0.0, 0.0, 100.0});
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
                   drawChart(layOutChart(testRequest("strip-4.5mm", "Letter", 33, seed)).value()))
            .value();
    };
    const std::string first = bytes(9);
    EXPECT_EQ(first.substr(0, 5), "%PDF-");
    EXPECT_EQ(first, bytes(9));
    EXPECT_NE(first, bytes(10));
}

// The window's page as a picture: one page of the sheet's size in points, the picture over all of
// it, its pixels exactly those given; a picture whose bytes do not match its size is refused.
TEST(PdfPageImage, HoldsThePictureOverTheWholeSheet) {
    PageImage image;
    image.widthMm = 210.0;
    image.heightMm = 297.0;
    image.width = 3;
    image.height = 2;
    image.rgb = std::string(
        "\xff\x00\x00\x00\xff\x00\x00\x00\xff"
        "\x00\x00\x00\xff\xff\xff\x10\x20\x30",
        18);
    image.title = "Curves of ramps";
    image.software = "Quendal";
    const std::string pdf = pdfPageImageBytes(image).value();
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(count(pdf, "/Type /Page\n"), 1u);
    const std::size_t box = pdf.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    std::istringstream corners(pdf.substr(box + 11, 64));
    double left = -1;
    double bottom = -1;
    double right = 0;
    double top = 0;
    corners >> left >> bottom >> right >> top;
    EXPECT_EQ(left, 0.0);
    EXPECT_EQ(bottom, 0.0);
    EXPECT_NEAR(right, 210.0 / 25.4 * 72, 0.01);
    EXPECT_NEAR(top, 297.0 / 25.4 * 72, 0.01);

    const std::size_t picture = pdf.find("/Subtype /Image");
    ASSERT_NE(picture, std::string::npos);
    const std::size_t begin = pdf.rfind("<<", picture);
    const std::size_t stream = pdf.find("stream", picture);
    const std::string dictionary = pdf.substr(begin, stream - begin);
    EXPECT_NE(dictionary.find("/Width 3"), std::string::npos) << dictionary;
    EXPECT_NE(dictionary.find("/Height 2"), std::string::npos) << dictionary;
    EXPECT_NE(dictionary.find("/DeviceRGB"), std::string::npos) << dictionary;
    ASSERT_NE(dictionary.find("/FlateDecode"), std::string::npos) << dictionary;
    // The stream's length is an object of its own: read up to its end, which inflate finds.
    std::size_t data = stream + 6;
    data += pdf.compare(data, 2, "\r\n") == 0 ? 2 : 1;
    const std::size_t length = pdf.find("endstream", data) - data;
    std::string pixels(64, '\0');
    uLongf size = static_cast<uLongf>(pixels.size());
    ASSERT_EQ(
        uncompress(reinterpret_cast<Bytef*>(pixels.data()), &size,
                   reinterpret_cast<const Bytef*>(pdf.data() + data), static_cast<uLong>(length)),
        Z_OK);
    pixels.resize(size);
    EXPECT_EQ(pixels, image.rgb);
    // The document is named in its own fields.
    EXPECT_NE(pdf.find("/Title (Curves of ramps)"), std::string::npos);

    image.rgb.pop_back();
    const Result<std::string> misfit = pdfPageImageBytes(image);
    ASSERT_FALSE(misfit);
    EXPECT_EQ(misfit.problem().reason(), "the page's picture does not match its size");
}

}  // namespace
}  // namespace quendal::chart
