#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "cli/converter_process.h"
#include "import/chart_template.h"
#include "import/import_measurements.h"
#include "support/chart_measurements.h"
#include "support/density_text.h"
#include "support/locale_expectations.h"
#include "support/measurement_files.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class ConverterImport : public ::testing::Test {
  protected:
    ConverterImport() {
        SpectralChartShape shape;
        shape.levels = {0, 5, 10, 20, 40, 60, 80, 90, 100};
        shape.repeats = 2;
        writeBytes(work.path() / "chart.txt", spectralChart(shape));
    }

    TempDir work;
};

TEST_F(ConverterImport, ConvertsAMeasurementFileAsItsDensityFileWouldBe) {
    const ConverterRun imported = runConverter(
        {"--import", "--density-text", "chart.den.txt", "-o", "from_import", "chart.txt"},
        work.path());
    EXPECT_EQ(imported.exitStatus, 0);
    EXPECT_EQ(imported.standardError, "");
    ASSERT_TRUE(fs::exists(work.path() / "chart.den.txt"));
    const ConverterRun opened = runConverter({"-o", "from_density", "chart.den.txt"}, work.path());
    EXPECT_EQ(opened.exitStatus, 0);
    EXPECT_EQ(readBytes(work.path() / "from_import"), readBytes(work.path() / "from_density"));
    EXPECT_NE(readBytes(work.path() / "from_import").find("cyan 17"), std::string::npos);
}

TEST_F(ConverterImport, StatusAndStepsChangeWhatIsMade) {
    const ConverterRun t = runConverter({"--import", "-o", "t", "chart.txt"}, work.path());
    const ConverterRun e =
        runConverter({"--import", "--status", "E", "-o", "e", "chart.txt"}, work.path());
    const ConverterRun steps =
        runConverter({"--import", "--steps", "33", "-o", "s33", "chart.txt"}, work.path());
    EXPECT_EQ(t.exitStatus + e.exitStatus + steps.exitStatus, 0);
    EXPECT_NE(readBytes(work.path() / "t"), readBytes(work.path() / "e"));
    EXPECT_NE(readBytes(work.path() / "s33").find("cyan 33"), std::string::npos);
}

TEST_F(ConverterImport, TheReportSaysWhenDensitiesWereEstimatedFromColorimetry) {
    // Lab only: paper, then each ink at 30, 60 and 100 %.
    writeBytes(work.path() / "lab.txt",
               "CGATS.17\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\n"
               "CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B\n"
               "END_DATA_FORMAT\nNUMBER_OF_SETS 13\nBEGIN_DATA\n0 0 0 0 95 0 -2\n"
               "30 0 0 0 81 -16 -19\n60 0 0 0 68 -29 -34\n100 0 0 0 55 -37 -50\n"
               "0 30 0 0 80 20 -6\n0 60 0 0 64 45 -5\n0 100 0 0 48 74 -3\n"
               "0 0 30 0 93 -4 26\n0 0 60 0 91 -5 55\n0 0 100 0 89 -5 93\n"
               "0 0 0 30 76 0 -1\n0 0 0 60 54 0 0\n0 0 0 100 16 0 0\nEND_DATA\n");
    const struct {
        const char* input;
        bool estimated;
    } cases[] = {{"lab.txt", true}, {"chart.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const ConverterRun run =
            runConverter({"--import", "--report", "-d", ".", c.input}, work.path());
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        const bool said = run.standardOutput.find(
                              "Densities: Status T red, green, blue and ISO visual estimated "
                              "from colorimetry (LAB_L, LAB_A, LAB_B, D50, 2 degree observer) "
                              "with the press maps") != std::string::npos;
        EXPECT_EQ(said, c.estimated) << run.standardOutput;
        EXPECT_NE(run.standardOutput.find("cyan"), std::string::npos) << run.standardOutput;
    }
}

TEST_F(ConverterImport, ReportsARefusedFileWithItsReason) {
    SpectralChartShape noSolid;
    noSolid.levels = {0, 10, 40, 70, 90};
    writeBytes(work.path() / "short.txt", spectralChart(noSolid));
    fs::create_directory(work.path() / "out");
    const ConverterRun run =
        runConverter({"--import", "-d", "out", "short.txt", "chart.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              Lines{"quendal-convert: short.txt: Measurement file error. (short.txt: black ramp: "
                    "no 100% patch; a ramp needs 0% (paper), 100% and at least two levels "
                    "between)"});
    EXPECT_FALSE(fs::exists(work.path() / "out" / "short_calibrationCurves"));
    EXPECT_TRUE(fs::is_regular_file(work.path() / "out" / "chart_calibrationCurves"));
}

// A chart's template and a measurement file naming its patches by SAMPLE_ID only, read back
// alone and as two prints; a template of another chart is refused under its own reason.
TEST_F(ConverterImport, TemplateFindsThePatchesOfAFileOfSampleIds) {
    const chart::ChartLayout layout =
        chart::layOutChart(chart::testRequest("strip-8mm", "A4", 17)).value();
    const std::string measured = chartMeasurement(layout, ChartColumns::Id);
    writeBytes(work.path() / "ids.txt", measured);
    writeBytes(work.path() / "chart.cgats", chart::templateText(layout));
    writeBytes(
        work.path() / "other.cgats",
        chart::templateText(chart::layOutChart(chart::testRequest("strip-8mm", "A4", 33)).value()));
    ImportOptions options;
    options.chartTemplate = *readChartTemplate(chart::templateText(layout), "chart.cgats");
    const std::string expected = textFileAsWrittenHere(
        joinLines(importMeasurements(measured, options)->densityText, "\r\n"));
    for (const Lines& args :
         {Lines{"--import", "--template", "chart.cgats", "--density-text", "one.den.txt", "-o",
                "one", "ids.txt"},
          Lines{"--import", "--average", "--template", "chart.cgats", "--density-text",
                "two.den.txt", "-o", "two", "ids.txt", "ids.txt"}}) {
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        const std::string made =
            readBytes(work.path() / (args[1] == "--average" ? "two.den.txt" : "one.den.txt"));
        EXPECT_EQ(made.substr(0, made.find("END_DATA")),
                  expected.substr(0, expected.find("END_DATA")));
    }
    const ConverterRun other = runConverter(
        {"--import", "--template", "other.cgats", "-o", "other", "ids.txt"}, work.path());
    EXPECT_EQ(other.exitStatus, 1);
    EXPECT_NE(other.standardError.find("ids.txt: Measurement file error. (ids.txt: the chart "
                                       "template \"other.cgats\" prints"),
              std::string::npos)
        << other.standardError;
    const ConverterRun missing = runConverter(
        {"--import", "--template", "none.cgats", "-o", "none", "ids.txt"}, work.path());
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_NE(missing.standardError.find("none.cgats"), std::string::npos) << missing.standardError;
    EXPECT_FALSE(fs::exists(work.path() / "other") || fs::exists(work.path() / "none"));
}

// The printed chart's places, as the template gives them, name what the lab must measure again.
class ConverterChartPlaces : public ConverterImport {
  protected:
    ConverterChartPlaces()
        : layout(chart::layOutChart(chart::testRequest("strip-8mm", "A4", 17)).value()) {
        writeBytes(work.path() / "chart.cgats", chart::templateText(layout));
    }

    // The chart measured by its patches' locations, with cyan's step 9 (50.390625 %) misread.
    std::string misreadCyan() {
        std::string measured = chartMeasurement(layout, ChartColumns::Location);
        for (const chart::PlacedPatch& placed : layout.patches) {
            if (placed.patch.ink == chart::PatchInk::Cyan && placed.patch.percent == 50.390625) {
                misread = placed.location;
            }
        }
        const std::size_t row = measured.find("\n" + misread + "\t") + 1;
        const std::size_t end = measured.find('\n', row);
        measured.replace(row, end - row, misread + "\t0.1000\t0.1000\t0.1000\t0.1000");
        return measured;
    }

    chart::ChartLayout layout;
    std::string misread;
};

TEST_F(ConverterChartPlaces, TheReportNamesAStepThatDoesNotRiseByItsPatch) {
    writeBytes(work.path() / "locations.txt", misreadCyan());
    const ConverterRun run = runConverter(
        {"--import", "--template", "chart.cgats", "--report", "-o", "curves", "locations.txt"},
        work.path());
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const Lines lines = linesOf(run.standardOutput);
    const auto title = std::ranges::find(
        lines, std::string("Steps that do not rise (step 1 is the lowest coverage):"));
    ASSERT_GT(lines.end() - title, 2) << run.standardOutput;
    EXPECT_EQ(title[1], "ink   step  patch  density  before");
    EXPECT_EQ(title[2], inUserSeparator("cyan     9     " + misread + "    0.100   1.046"));
}

TEST_F(ConverterChartPlaces, ComparesWithAMeasurementFileThroughItsTemplate) {
    writeBytes(work.path() / "ids.txt", chartMeasurement(layout, ChartColumns::Id));
    const ConverterRun now = runConverter({"--import", "--template", "chart.cgats",
                                           "--density-text", "now.den.txt", "-o", "now", "ids.txt"},
                                          work.path());
    ASSERT_EQ(now.exitStatus, 0) << now.standardError;
    const ConverterRun compared = runConverter(
        {"--compare", "ids.txt", "--compare-template", "chart.cgats", "-o", "again", "now.den.txt"},
        work.path());
    EXPECT_EQ(compared.exitStatus, 0) << compared.standardError;
    const Lines lines = linesOf(compared.standardOutput);
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[1].rfind("Compared with ids.txt (a measurement file, with the chart template "
                             "chart.cgats): current minus earlier density, 17 steps each",
                             0),
              0u);
    EXPECT_EQ(lines[4], inUserSeparator("cyan       0.000        1  0.000"));

    // Named only by number, it cannot be read without the template.
    const ConverterRun alone =
        runConverter({"--compare", "ids.txt", "-o", "alone", "now.den.txt"}, work.path());
    EXPECT_EQ(alone.exitStatus, 1);
    EXPECT_NE(alone.standardError.find("now.den.txt: Measurement file error. (comparing with "
                                       "ids.txt: "),
              std::string::npos)
        << alone.standardError;
}

TEST_F(ConverterImport, UsageErrorsExitWithTwo) {
    const std::vector<Lines> cases = {
        {"--status", "T", "chart.txt"},
        {"--steps", "33", "chart.txt"},
        {"--density-text", "x.den.txt", "chart.txt"},
        {"--import", "--steps", "20", "chart.txt"},
        {"--import", "--status", "Q", "chart.txt"},
        {"--import", "--density-text", "x.den.txt", "-d", "out", "chart.txt", "chart.txt"},
        {"--import", "--density-text", "-", "-o", "-", "chart.txt"},
        {"--average", "chart.txt", "chart.txt"},
        {"--template", "chart.cgats", "chart.txt"},
        {"--compare-template", "chart.cgats", "chart.txt"},
    };
    for (const auto& args : cases) {
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.standardError, "") << ::testing::PrintToString(args);
    }
    EXPECT_FALSE(fs::exists(work.path() / "x.den.txt"));
}

}  // namespace
}  // namespace quendal::test
