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
        const std::string templateText = readBytes(work.path() / (c.chart + ".cgats"));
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
    const std::string templateText = readBytes(work.path() / "chart.pdf.cgats");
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

ConverterRun makeChart(const TempDir& work, const std::string& chart, int seed) {
    return runConverter({"--make-chart", chart, "--steps", "17", "--seed", std::to_string(seed)},
                        work.path());
}

// A PDF and a TIFF of one name, printed a week apart, each keep the template that fits them.
TEST(ConverterMakeChart, EachChartKeepsATemplateOfItsOwn) {
    TempDir work;
    ASSERT_EQ(makeChart(work, "chart.pdf", 1).exitStatus, 0);
    ASSERT_EQ(makeChart(work, "chart.tif", 2).exitStatus, 0);
    EXPECT_TRUE(hasLine(readBytes(work.path() / "chart.pdf.cgats"), "SEED\t1"));
    EXPECT_TRUE(hasLine(readBytes(work.path() / "chart.tif.cgats"), "SEED\t2"));
}

// What stands under the template's name and is no template of a chart is never replaced, and
// the chart is not made without its template.
TEST(ConverterMakeChart, ReplacesNothingButAChartAndItsTemplate) {
    TempDir work;
    const std::string measured =
        "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tD_VIS\nEND_DATA_FORMAT\nBEGIN_DATA\n1\t0.1\n"
        "END_DATA\n";
    writeBytes(work.path() / "week.tif.cgats", measured);
    ASSERT_EQ(makeChart(work, "chart.tif", 1).exitStatus, 0);
    const std::string chart = readBytes(work.path() / "chart.tif");
    struct Case {
        const char* what;
        std::string chart;
        std::string said;
    };
    std::vector<Case> cases = {
        {"a measurement file", "week.tif",
         "quendal-convert: week.tif.cgats: not a chart template, so it is kept and the chart is "
         "not made; choose another name for the chart, or move that file"},
    };
#ifndef _WIN32
    fs::rename(work.path() / "chart.tif.cgats", work.path() / "kept.cgats");
    fs::create_symlink("chart.tif", work.path() / "chart.tif.cgats");
    cases.push_back({"a link to the chart", "chart.tif",
                     "quendal-convert: chart.tif: not written: \"chart.tif.cgats\" and "
                     "\"chart.tif\" are the same file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConverterRun run = makeChart(work, c.chart, 2);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(linesOf(run.standardError), Lines{c.said});
    }
    EXPECT_EQ(readBytes(work.path() / "week.tif.cgats"), measured);
    EXPECT_FALSE(fs::exists(work.path() / "week.tif"));
    EXPECT_EQ(readBytes(work.path() / "chart.tif"), chart);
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
    for (const char* name : {"chart.png", "chart.tif", "chart.tif.cgats", "x"}) {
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
