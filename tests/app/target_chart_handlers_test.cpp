// "Make Target Chart...": the dialog's choices reach the converter's chart, the save dialog's
// type names a file without an extension, and nothing is written when the user cancels or a
// file cannot be written.
#include <gtest/gtest.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/calibration_curves_window.h"
#include "chart/chart_requests.h"
#include "chart/instruments.h"
#include "chart/locale_paper.h"
#include "cli/converter_process.h"
#include "support/chart_measurements.h"
#include "support/fake_platform.h"
#include "support/locale_expectations.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

namespace fs = std::filesystem;
using test::FakePlatform;
using test::readBytes;

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class TargetChart : public ::testing::Test {
  protected:
    TargetChart() : window(platform) { window.FormCreate(); }

    test::TempDir dir;
    FakePlatform platform;
    TfCalibrationCurves window;
};

TEST_F(TargetChart, TheDialogOffersTheConvertersDefaultsWithASeedFromTheClock) {
    platform.willCancelChart();
    window.makeTargetChartClick();
    ASSERT_EQ(platform.chartOffers.size(), 1u);
    const chart::ChartChoices& offered = platform.chartOffers[0];
    EXPECT_EQ(offered.steps, 33);
    EXPECT_EQ(offered.instrument, chart::instruments().front().name);
    EXPECT_EQ(offered.paper, chart::localePaperName());
    EXPECT_TRUE(offered.seed.has_value());
    EXPECT_TRUE(window.state().makeChartEnabled);
}

TEST_F(TargetChart, TheChoicesMakeTheConvertersChartAndTemplate) {
    const struct {
        chart::ChartChoices chosen;
        std::string savedAs;
        std::size_t filterIndex;
        std::string written;
    } cases[] = {
        {{{}, 17, "strip-8mm", "Letter", 12}, "chart.tif", 1, "chart.tif"},  // the name decides
        {{{}, 17, "handheld-wide", "A4", 4}, "chart", 1, "chart.pdf"},
        {{{}, 17, "strip-4.5mm", "A3", 99}, "ramps.v2", 0, "ramps.v2.tif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        test::TempDir work;
        FakePlatform p;
        TfCalibrationCurves w(p);
        p.willChooseChart(c.chosen);
        p.willSaveChart((work.path() / c.savedAs).string(), c.filterIndex);
        w.makeTargetChartClick();
        EXPECT_TRUE(p.errorBoxes.empty());

        test::TempDir converted;
        const test::ConverterRun run = test::runConverter(
            {"--make-chart", c.written, "--steps", std::to_string(*c.chosen.steps), "--instrument",
             c.chosen.instrument, "--paper", c.chosen.paper, "--seed",
             std::to_string(*c.chosen.seed)},
            converted.path());
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
        const std::string templateName = c.written + ".cgats";
        EXPECT_EQ(filesIn(work.path()), filesIn(converted.path()));
        for (const std::string& name : {c.written, templateName}) {
            EXPECT_EQ(readBytes(work.path() / name), readBytes(converted.path() / name)) << name;
        }
        ASSERT_GE(w.state().MemoCalibration.size(), 2u);
        EXPECT_EQ(w.state().MemoCalibration[1],
                  "Its template: " + fullPath((work.path() / templateName).string()));
    }
}

TEST_F(TargetChart, CancellingEitherDialogWritesNothing) {
    const TextList before = window.state().MemoCalibration;
    platform.willCancelChart();
    window.makeTargetChartClick();
    EXPECT_EQ(platform.chartSaveDialogs, 0);
    platform.willChooseChart({{}, 17, "strip-8mm", "A4", 1});  // then the save is cancelled
    window.makeTargetChartClick();
    EXPECT_EQ(platform.chartSaveDialogs, 1);
    EXPECT_TRUE(filesIn(dir.path()).empty());
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(window.state().MemoCalibration, before);
}

TEST_F(TargetChart, AFileThatCannotBeWrittenIsABoxWithTheSystemsReasonAndNoPartialFile) {
    const TextList before = window.state().MemoCalibration;
    platform.willChooseChart({{}, 17, "strip-8mm", "A4", 1});
    platform.willSaveChart(dir.file("missing/chart.tif"));
    window.makeTargetChartClick();
    EXPECT_EQ(platform.errorFirstLines(),
              std::vector<std::string>{"Target chart (output) file error."});
    ASSERT_EQ(platform.errorReasons.size(), 1u);
    EXPECT_NE(platform.errorReasons[0].find(dir.file("missing/chart.tif")), std::string::npos)
        << platform.errorReasons[0];
    EXPECT_NE(platform.errorReasons[0].find(test::systemText(ENOENT)), std::string::npos)
        << platform.errorReasons[0];
    EXPECT_TRUE(filesIn(dir.path()).empty());
    EXPECT_EQ(window.state().MemoCalibration, before);
}

// The lab measures the chart it just made: the template dialog offers that chart's template, and
// the chart itself, chosen there, stands for the template written beside it.
TEST_F(TargetChart, TheTemplateDialogOffersTheTemplateWrittenBesideTheChart) {
    platform.willChooseChart({{}, 17, "strip-8mm", "A4", 5});
    platform.willSaveChart(dir.file("chart.pdf"));
    window.makeTargetChartClick();
    ASSERT_TRUE(platform.errorBoxes.empty()) << platform.errorReasons.front();
    const std::string chartTemplate = fullPath(dir.file("chart.pdf.cgats"));
    const std::string measured = dir.write(
        "ids.txt", test::chartMeasurement(
                       chart::layOutChart(chart::testRequest("strip-8mm", "A4", 17, 5)).value(),
                       test::ChartColumns::Id));
    platform.willImport(measured);
    platform.willChooseTemplate(dir.file("chart.pdf"));
    window.importMeasurementsClick();
    EXPECT_TRUE(platform.errorBoxes.empty()) << platform.errorReasons.front();
    EXPECT_EQ(platform.starts.back(), (DialogStart{chartTemplate, "chart.pdf.cgats"}));
    const TextList& summary = window.state().MemoCalibration;
    EXPECT_NE(std::find(summary.begin(), summary.end(), "Chart template: chart.pdf.cgats"),
              summary.end());
    EXPECT_EQ(window.state().patchCount, 68);
}

// A file of the template's name that is no template, or that is the chart itself, is refused
// with the file and why, before anything is written.
TEST_F(TargetChart, RefusesToReplaceAFileThatIsNoTemplateOfItsChart) {
    const std::string measured = dir.write("chart.pdf.cgats", "CGATS.17\r\nBEGIN_DATA\r\n");
    platform.willChooseChart({{}, 17, "strip-8mm", "A4", 5});
    platform.willSaveChart(dir.file("chart.pdf"));
    window.makeTargetChartClick();
    EXPECT_EQ(platform.errorFirstLines(),
              std::vector<std::string>{"Target chart (output) file error."});
    ASSERT_EQ(platform.errorReasons.size(), 1u);
    EXPECT_EQ(platform.errorReasons[0].rfind(measured + ": not a chart template", 0), 0u)
        << platform.errorReasons[0];
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"chart.pdf.cgats"});
    EXPECT_EQ(window.state().chartTemplateWritten, "");
}

}  // namespace
}  // namespace quendal
