#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/locale_paper.h"
#include "cli/converter_process.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

bool hasLine(const std::string& text, const std::string& line) {
    const Lines lines = linesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ConverterMakeChart, WritesTheChartByItsExtensionAndItsTemplateBeside) {
    TempDir work;
    const struct {
        std::string chart;
        std::string start;
    } cases[] = {{"chart.tif", "II*"}, {"other.TIFF", "II*"}, {"page.pdf", "%PDF-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        const ConverterRun run = runConverter(
            {"--make-chart", c.chart, "--steps", "17", "--instrument", "strip-8mm", "--seed", "12"},
            work.path());
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        EXPECT_EQ(readBytes(work.path() / c.chart).substr(0, c.start.size()), c.start);
        const std::string templateText =
            readBytes(fs::path(work.path() / c.chart).replace_extension(".cgats"));
        for (const std::string line :
             {"CGATS.17", "STEPS\t17", "INSTRUMENT\t\"strip-8mm\"", "SEED\t12", "END_DATA"}) {
            EXPECT_TRUE(hasLine(templateText, line)) << line;
        }
    }
}

TEST(ConverterMakeChart, DefaultsToThirtyThreeStepsForTheNarrowStripReaderWithASeedWritten) {
    TempDir work;
    const ConverterRun run = runConverter({"--make-chart", "chart.pdf"}, work.path(), "C");
    EXPECT_EQ(run.exitStatus, 0);
    const std::string templateText = readBytes(work.path() / "chart.cgats");
    EXPECT_TRUE(hasLine(templateText, "STEPS\t33"));
    EXPECT_TRUE(hasLine(templateText, "INSTRUMENT\t\"strip-4.5mm\""));
#ifdef _WIN32
    // Windows' converter takes the paper from the regional settings, as this test reads them.
    const std::string paper(chart::localePaperName());
#else
    const std::string paper = "A4";  // the C locale's paper
#endif
    EXPECT_TRUE(hasLine(templateText, "PAPER\t\"" + paper + "\""));
    EXPECT_NE(templateText.find("\nSEED\t"), std::string::npos);
}

TEST(ConverterMakeChart, UsageErrorsWriteNothing) {
    TempDir work;
    writeBytes(work.path() / "a.den.txt", "");
    const std::vector<Lines> cases = {
        {"--make-chart", "chart.png"},
        {"--make-chart", "chart.tif", "a.den.txt"},
        {"--make-chart", "chart.tif", "--steps", "20"},
        {"--make-chart", "chart.tif", "--paper", "B5"},
        {"--make-chart", "chart.tif", "--instrument", "ruler"},
        {"--make-chart", "chart.tif", "--seed", "-1"},
        {"--make-chart", "chart.tif", "-o", "x"},
        {"--make-chart", "chart.tif", "--report"},
        {"--instrument", "strip-8mm", "a.den.txt"},
        {"--seed", "4", "a.den.txt"},
        {"--steps", "33", "a.den.txt"},
    };
    for (const Lines& args : cases) {
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.standardError, "") << ::testing::PrintToString(args);
    }
    for (const char* name : {"chart.png", "chart.tif", "chart.cgats", "x"}) {
        EXPECT_FALSE(fs::exists(work.path() / name)) << name;
    }
}

TEST(ConverterMakeChart, SaysWhyAChartCannotBeWritten) {
    TempDir work;
    const ConverterRun run =
        runConverter({"--make-chart", "missing/chart.tif", "--seed", "1"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.standardError.find("missing/chart.tif"), std::string::npos);
    EXPECT_EQ(linesOf(run.standardError).size(), 1u);
}

}  // namespace
}  // namespace quendal::test
