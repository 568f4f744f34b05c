#include "chart/chart_making.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quendal::chart {
namespace {

// A chart that cannot be made names no file, so that its caller says which was not written;
// nothing is written then.
TEST(ChartMaking, AChartOfUnknownChoicesIsNotMadeAndNamesNoFile) {
    const test::TempDir dir;
    const struct {
        const char* what;
        ChartChoices choices;
        std::string reason;
    } cases[] = {
        {"an unknown instrument",
         {dir.file("chart.tif"), 33, "no-such-reader", "A4", 1},
         "no instrument is called \"no-such-reader\""},
        {"an unknown paper", {dir.file("chart.pdf"), 17, "", "B9", 1}, "no paper is called \"B9\""},
    };
    for (const auto& c : cases) {
        const Result<std::string> written = writeChartFiles(c.choices, "Product");
        ASSERT_FALSE(written) << c.what;
        EXPECT_EQ(written.problem().reason(), c.reason) << c.what;
        EXPECT_FALSE(written.problem().first().namesItsFile) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace quendal::chart
