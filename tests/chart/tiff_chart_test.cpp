#include <gtest/gtest.h>
#include <tiffio.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_drawing.h"
#include "chart/chart_files.h"
#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "chart/template_rows.h"
#include "support/temp_dir.h"

namespace quendal::chart {
namespace {

// Enough to resolve a 7 mm patch and a label, and quick.
constexpr double kPixelsPerInch = 100.0;

struct ClosesTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffFile = std::unique_ptr<TIFF, ClosesTiff>;

// One page read back: width, height and the CMYK bytes.
struct Page {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
    [[nodiscard]] std::array<int, 4> at(double xMm, double yMm) const {
        const auto x = static_cast<std::size_t>(xMm * kPixelsPerInch / 25.4);
        const auto y = static_cast<std::size_t>(yMm * kPixelsPerInch / 25.4);
        const std::uint8_t* pixel = pixels.data() + (y * width + x) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

// Every page of the TIFF, checking on the way that each is separated CMYK without a profile.
std::vector<Page> readPages(const std::string& path) {
    TiffFile tiff(TIFFOpen(path.c_str(), "r"));
    EXPECT_NE(tiff, nullptr);
    std::vector<Page> pages;
    if (!tiff) {
        return pages;
    }
    do {
        Page page;
        std::uint16_t photometric = 0, samples = 0, bits = 0, inkSet = 0;
        TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &page.width);
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &page.height);
        TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_INKSET, &inkSet);
        EXPECT_EQ(photometric, PHOTOMETRIC_SEPARATED);
        EXPECT_EQ(inkSet, INKSET_CMYK);
        EXPECT_EQ(samples, 4);
        EXPECT_EQ(bits, 8);
        std::uint32_t profileSize = 0;
        void* profile = nullptr;
        EXPECT_EQ(TIFFGetField(tiff.get(), TIFFTAG_ICCPROFILE, &profileSize, &profile), 0);
        page.pixels.resize(static_cast<std::size_t>(page.width) * page.height * 4);
        for (std::uint32_t y = 0; y < page.height; ++y) {
            EXPECT_EQ(TIFFReadScanline(tiff.get(), page.pixels.data() + y * page.width * 4, y, 0),
                      1);
        }
        pages.push_back(std::move(page));
    } while (TIFFReadDirectory(tiff.get()) == 1);
    return pages;
}

TEST(TiffChart, PatchColoursAreTheTemplatesValuesOnEveryPage) {
    for (const auto& [instrument, paper, steps] :
         {std::tuple("strip-4.5mm", "A4", 33), std::tuple("strip-8mm", "A4", 129),
          std::tuple("scan-table", "Letter", 17)}) {
        SCOPED_TRACE(std::string(instrument) + " " + paper);
        const ChartLayout layout = layOutChart(testRequest(instrument, paper, steps)).value();
        const auto rows = templateRows(templateText(layout));
        const test::TempDir folder;
        const std::vector<Page> pages = readPages(
            folder.write("chart.tif", tiffChartBytes(drawChart(layout), kPixelsPerInch).value()));
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(layout.pages));
        ASSERT_EQ(rows.size(), layout.patches.size());
        for (const PlacedPatch& placed : layout.patches) {
            const std::array<int, 4> pixel = pages[static_cast<std::size_t>(placed.page)].at(
                placed.box.x + placed.box.width / 2, placed.box.y + placed.box.height / 2);
            const std::array<double, 4>& percent = rows.at(placed.location);
            for (std::size_t ink = 0; ink < 4; ++ink) {
                EXPECT_EQ(pixel[ink], std::lround(percent[ink] * 255 / 100)) << placed.location;
            }
        }
    }
}

TEST(TiffChart, LabelsAreDrawnInBlackInsideTheirBoxesAndOffThePatches) {
    const ChartLayout layout = layOutChart(testRequest("strip-4.5mm", "A4", 33)).value();
    const test::TempDir folder;
    const std::vector<Page> pages = readPages(
        folder.write("chart.tif", tiffChartBytes(drawChart(layout), kPixelsPerInch).value()));
    ASSERT_FALSE(pages.empty());
    const Page& page = pages.front();
    const auto inkedIn = [&page](const Rect& box) {
        int inked = 0;
        for (double x = box.x; x < box.right(); x += 0.25) {
            for (double y = box.y; y < box.bottom(); y += 0.25) {
                inked += page.at(x, y)[3] > 0 ? 1 : 0;
            }
        }
        return inked;
    };
    // Black ink in each label's box and its start mark, and none between the mark and its strip.
    for (const Strip& strip : layout.strips) {
        EXPECT_GT(inkedIn(strip.label), 0) << strip.letter;
        // The mark points along the strip: solid at its base, narrowing to its tip.
        const Rect& mark = strip.start;
        EXPECT_EQ(page.at(mark.x + 0.2, mark.y + mark.height / 2)[3], 255) << strip.letter;
        EXPECT_EQ(page.at(mark.x + 0.2, mark.y + mark.height / 4)[3], 255) << strip.letter;
        EXPECT_EQ(page.at(mark.right() - 0.3, mark.y + 0.1)[3], 0) << strip.letter;
        for (double y = strip.travel.y; y < strip.travel.bottom(); y += 0.25) {
            EXPECT_EQ(page.at(mark.right() + 1.0, y)[3], 0) << strip.letter;
        }
    }
    // Every column's number under the last strip, inked and off the patches.
    for (const ColumnNumber& number : layout.columnNumbers) {
        if (number.page == 0) {
            EXPECT_GT(inkedIn(number.box), 0) << number.text;
        }
    }
}

TEST(TiffChart, TheSameChartGivesTheSameBytes) {
    const auto bytes = [](std::uint64_t seed) {
        return tiffChartBytes(
                   drawChart(layOutChart(testRequest("handheld-wide", "A3", 17, seed)).value()),
                   kPixelsPerInch)
            .value();
    };
    const std::string first = bytes(3);
    EXPECT_EQ(first, bytes(3));
    EXPECT_NE(first, bytes(4));
}

}  // namespace
}  // namespace quendal::chart
