/*
 * Checks that a comparison accepts more than density files: a measurement file, read with a chart
 * template the user is asked for, and a finished curves file. The tests generate their input with
 * the program's own chart and output code, then compare the curves read back with curves built
 * directly from the same data. Measurement text goes through the import into density text and from
 * there into curves, so the expected run takes that route step by step.
 */
#include "app/earlier_files.h"

#include <gtest/gtest.h>

#include "app/earlier_run_boxes.h"
#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "import/chart_template.h"
#include "output/curves_file.h"
#include "support/chart_measurements.h"
#include "support/density_text.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

using test::FakePlatform;

class EarlierFilesTest : public ::testing::Test {
  protected:
    std::string densityFile(const TextList& lines, const std::string& name) {
        return dir.write(name, test::joinLines(lines, "\r\n"));
    }

    test::TempDir dir;
};

// What a lab keeps of last month: the curves file it sent the RIP, or the strip reader's file,
// named by patch, read through the chart's template asked for as the import asks for it.
TEST_F(EarlierFilesTest, TakesACurvesFileOrAMeasurementFileWithItsTemplate) {
    const chart::ChartLayout layout =
        chart::layOutChart(chart::testRequest("strip-8mm", "A4", 17)).value();
    // The measurements name patches by id only, so the ink values have to come from the template;
    // this is what makes the dialog necessary.
    const std::string measured =
        dir.write("last-month.txt", test::chartMeasurement(layout, test::ChartColumns::Id));
    const std::string chartTemplate = dir.write("chart.cgats", chart::templateText(layout));
    ImportOptions withTemplate;
    withTemplate.chartTemplate = *readChartTemplate(chart::templateText(layout), "chart.cgats");
    const Result<ImportedMeasurements> imported =
        importMeasurements(test::readBytes(measured), withTemplate);
    ASSERT_TRUE(imported);
    // Only the curves of this run are compared, so its name doesn't matter.
    const Result<EarlierRun> expected = earlierRunOfText(imported->densityText, "", {});
    ASSERT_TRUE(expected);

    FakePlatform platform;
    platform.willChooseTemplate(chartTemplate);
    // Reads the same file from disk, with the template supplied by the dialog instead of being
    // passed in. Equal curves show that both routes agree.
    const std::optional<EarlierRun> earlier =
        readEarlierRun(platform, measured, std::nullopt, expected->curves);
    ASSERT_TRUE(earlier) << ::testing::PrintToString(platform.errorReasons);
    EXPECT_EQ(platform.templateDialogs, 1);
    EXPECT_EQ(earlierRunTitle(*earlier),
              "last-month.txt (a measurement file, with the chart template chart.cgats)");
    EXPECT_EQ(earlier->curves.asBuilt, expected->curves.asBuilt);

    FakePlatform cancels;
    // No template choice is prepared, so the dialog counts as cancelled. That must end the
    // comparison quietly: no run, and no error box either.
    EXPECT_FALSE(readEarlierRun(cancels, measured, std::nullopt, expected->curves));
    EXPECT_EQ(cancels.templateDialogs, 1);
    EXPECT_TRUE(cancels.errorBoxes.empty());

    // The expected curves are written out as a curves file and read back. The kind is recognised
    // from the file, and no template is asked for.
    const std::string curves = densityFile(buildCurveSections(expected->curves.asBuilt, 17, "."),
                                           "densitometry_calibrationCurves");
    FakePlatform plain;
    const std::optional<EarlierRun> kept =
        readEarlierRun(plain, curves, std::nullopt, expected->curves);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->kind, EarlierKind::CurvesFile);
    EXPECT_EQ(plain.templateDialogs, 0);
}

TEST_F(EarlierFilesTest, AMeasurementFileThatCannotBeImportedSaysWhy) {
    // The measurement text is passed in directly, so no file has to exist; strip.txt serves only
    // as the name in the reason.
    const Result<EarlierRun> earlier = earlierRunOfFile(
        "CGATS.17\nNUMBER_OF_FIELDS 5\nBEGIN_DATA_FORMAT\nCMYK_C CMYK_M CMYK_Y CMYK_K D_VIS\n"
        "END_DATA_FORMAT\nNUMBER_OF_SETS 1\nBEGIN_DATA\n0 0 0 0 0.07\nEND_DATA\n",
        "strip.txt", {}, {});
    ASSERT_FALSE(earlier);
    EXPECT_EQ(earlier.problem().first().message, messages::kMeasurementFileError);
    EXPECT_NE(
        earlierRunReason(earlier.problem().first(), "strip.txt").find("comparing with strip.txt: "),
        std::string::npos);
}

}  // namespace
}  // namespace quendal
