// A build without Little CMS: --import is refused with the reason, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/converter_process.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

TEST(ConverterWithoutImport, SaysTheImportIsNotAvailable) {
    TempDir work;
    writeBytes(work.path() / "chart.txt", "CGATS.17\n");
    const ConverterRun run = runConverter({"--import", "chart.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.standardError.find("--import is not available in this build"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work.path() / "densitometry_calibrationCurves"));
}

}  // namespace
}  // namespace quendal::test
