// A build without libtiff and libharu: --make-chart is refused with the reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/converter_process.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

TEST(ConverterWithoutCharts, SaysChartsAreNotAvailable) {
    TempDir work;
    const ConverterRun run = runConverter({"--make-chart", "chart.tif"}, work.path());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.standardError.find("--make-chart is not available in this build"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work.path() / "chart.tif"));
    EXPECT_FALSE(std::filesystem::exists(work.path() / "chart.tif.cgats"));
}

}  // namespace
}  // namespace quendal::test
