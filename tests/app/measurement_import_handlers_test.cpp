#include <gtest/gtest.h>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "import/chart_template.h"
#include "support/chart_measurements.h"
#include "support/fake_platform.h"
#include "support/measurement_files.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

using test::FakePlatform;

const std::string kMeasurementError(messages::kMeasurementFileError);

std::string smallChart() {
    test::SpectralChartShape shape;
    shape.levels = {0, 5, 10, 20, 40, 60, 80, 90, 100};
    shape.repeats = 2;
    return test::spectralChart(shape);
}

class MeasurementImport : public ::testing::Test {
  protected:
    MeasurementImport() : window(platform) { window.FormCreate(); }

    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = dir.file(name);
        test::writeBytes(path, bytes);
        return path;
    }

    void import(const std::string& path) {
        platform.willImport(path);
        window.importMeasurementsClick();
    }

    void buildSavingTo(const std::string& path) {
        platform.willSave(path);
        window.buttonBuildQuendalCalibrationClick();
    }

    const WindowState& state() const { return window.state(); }

    test::TempDir dir;
    FakePlatform platform;
    TfCalibrationCurves window;
};

TEST_F(MeasurementImport, ImportedTextIsHeldAsAnOpenedDensityFile) {
    const std::string path = file("chart.txt", smallChart());
    import(path);
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(platform.importDialogs, 1);
    EXPECT_EQ(platform.openDialogs, 0);
    EXPECT_EQ(state().MemoDensity, importMeasurements(smallChart(), {})->densityText);
    EXPECT_EQ(state().labelDensityFileName, "chart.txt");
    EXPECT_EQ(state().labelRealFileName, path);
    EXPECT_EQ(state().patchCount, 68);
    EXPECT_EQ(state().LabelNumberOFPatches, "Measured Patches: 68");
    EXPECT_TRUE(state().buildEnabled);
    ASSERT_GE(state().MemoCalibration.size(), 5u);
    EXPECT_EQ(state().MemoCalibration[0], "Imported measurements: chart.txt");
    EXPECT_EQ(state().MemoCalibration[1], "Instrument: Spectro 2000");
    EXPECT_EQ(state().MemoCalibration[state().MemoCalibration.size() - 1],
              "Steps made: 17 per ink");
}

TEST_F(MeasurementImport, SavedDensityFileConvertsToTheSameCurves) {
    import(file("chart.txt", smallChart()));
    const std::string densityPath = dir.file("chart.den.txt");
    platform.willSaveDensity(densityPath);
    window.saveDensityFileClick();
    EXPECT_EQ(platform.densitySaveDialogs, 1);
    buildSavingTo(dir.file("imported_curves"));
    ASSERT_TRUE(state().builtCurves);
    ASSERT_TRUE(state().builtCurves->measuredLevels);
    EXPECT_EQ((*state().builtCurves->measuredLevels)[Ink::Black].size(), 9u);
    const TextList importedCurves = state().MemoCalibration;

    platform.willOpen(densityPath);
    window.buttonCGATS_OpenClick();
    EXPECT_EQ(state().patchCount, 68);
    buildSavingTo(dir.file("opened_curves"));
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().MemoCalibration, importedCurves);
    ASSERT_TRUE(state().builtCurves);
    EXPECT_FALSE(state().builtCurves->measuredLevels);
    EXPECT_EQ(test::readBytes(dir.file("opened_curves")),
              test::readBytes(dir.file("imported_curves")));
}

// Every file dialog starts beside the file at hand: the one held, or the one being imported.
TEST_F(MeasurementImport, DialogsStartBesideTheFileAtHand) {
    const std::string measured = file("print 1.txt", smallChart());
    import(measured);
    platform.willSaveDensity(dir.file("saved.den.txt"));
    window.saveDensityFileClick();
    platform.willSave(dir.file("curves"));
    window.buttonBuildQuendalCalibrationClick();
    window.importMeasurementsClick();  // cancelled, which keeps the file held
    window.importMeasurementsClick();
    ASSERT_EQ(platform.starts.size(), 5u);
    EXPECT_EQ(platform.starts[0], (DialogStart{}));  // nothing at hand yet
    EXPECT_EQ(platform.starts[1], (DialogStart{measured, "print 1.den.txt"}));
    EXPECT_EQ(platform.starts[2], (DialogStart{measured, {}}));
    EXPECT_EQ(platform.starts[3], (DialogStart{measured, {}}));
    EXPECT_EQ(platform.starts[4], (DialogStart{measured, {}}));
}

TEST(DensityFileName, AnotherFilesExtensionGivesWayToDensityFilesOwn) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"print.txt", "print.den.txt"},     {"/lab/run 2/chart.cgats", "chart.den.txt"},
        {"ramps.den.txt", "ramps.den.txt"}, {"RAMPS.DEN.TXT", "RAMPS.DEN.TXT"},
        {"scan", "scan.den.txt"},           {"two.dots.ti3", "two.dots.den.txt"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(densityFileNameFor(path), name) << path;
    }
}

TEST_F(MeasurementImport, FailuresShowTheMeasurementErrorWithTheReason) {
    test::SpectralChartShape noBlackSolid;
    noBlackSolid.levels = {0, 10, 40, 70, 90};
    const struct {
        const char* what;
        std::string path;
        const char* reason;
    } cases[] = {
        {"a ramp without 100 %", file("short.txt", test::spectralChart(noBlackSolid)),
         "black ramp: no 100% patch in \"short.txt\""},
        {"not a measurement file", file("notes.txt", "just some words\n"), "CGATS"},
        {"no file", dir.file("missing.txt"), "no file at"},
        {"a folder", dir.path().string(), "no file at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.errorBoxes.clear();
        platform.errorReasons.clear();
        import(c.path);
        EXPECT_EQ(platform.errorFirstLines(), std::vector<std::string>{kMeasurementError});
        ASSERT_EQ(platform.errorReasons.size(), 1u);
        EXPECT_NE(platform.errorReasons[0].find(c.reason), std::string::npos)
            << platform.errorReasons[0];
        EXPECT_FALSE(state().buildEnabled);
        EXPECT_EQ(state().MemoDensity, TextList{"*.den.txt"});
        EXPECT_EQ(state().labelDensityFileName, "");
    }
}

TEST_F(MeasurementImport, TheFileIsReadInTheBackgroundAndDroppedWhenTheWindowCloses) {
    const std::string path = file("chart.txt", smallChart());
    import(path);
    EXPECT_EQ(platform.backgroundRuns, 1);
    EXPECT_EQ(state().labelDensityFileName, "chart.txt");

    platform.closeDuringBackgroundWork = true;
    import(file("other.txt", smallChart()));
    EXPECT_EQ(platform.backgroundRuns, 2);
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().labelDensityFileName, "chart.txt");  // nothing else was held
}

// Unlike the open dialog's, a cancelled import or template dialog changes nothing.
TEST_F(MeasurementImport, CancelledImportOrTemplateDialogLeavesTheWindowAsItWas) {
    const std::string ids =
        file("ids.txt", test::chartMeasurement(
                            chart::layOutChart(chart::testRequest("strip-8mm", "A4", 17)).value(),
                            test::ChartColumns::Id));
    import(file("chart.txt", smallChart()));
    platform.willSave(dir.file("curves"));
    window.buttonBuildQuendalCalibrationClick();
    const WindowState before = state();
    platform.willCancelOpen();
    window.importMeasurementsClick();
    import(ids);  // its template dialog cancelled
    EXPECT_EQ(platform.templateDialogs, 1);
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().MemoDensity, before.MemoDensity);
    EXPECT_EQ(state().MemoCalibration, before.MemoCalibration);
    EXPECT_EQ(state().labelDensityFileName, "chart.txt");
    EXPECT_EQ(state().labelCalibrationFilename, before.labelCalibrationFilename);
    EXPECT_TRUE(state().importedLevels.has_value());
    EXPECT_TRUE(state().builtCurves);
    EXPECT_TRUE(state().buildEnabled);
}

TEST_F(MeasurementImport, StatusAndStepsOfTheWindowStateAreUsed) {
    window.state().importOptions = {DensityStatus::E, 33};
    import(file("chart.txt", smallChart()));
    EXPECT_EQ(state().patchCount, 132);
    EXPECT_EQ(state().MemoDensity,
              importMeasurements(smallChart(), {DensityStatus::E, 33})->densityText);
}

TEST_F(MeasurementImport, SavingTheDensityTextNeedsOneAndSaysWhyItFailed) {
    window.saveDensityFileClick();
    EXPECT_EQ(platform.errorFirstLines(),
              std::vector<std::string>{std::string(messages::kDensityFileNotSelected)});
    EXPECT_EQ(platform.densitySaveDialogs, 0);

    import(file("chart.txt", smallChart()));
    platform.willSaveDensity(dir.file("no-such-folder/chart.den.txt"));
    window.saveDensityFileClick();
    ASSERT_EQ(platform.errorBoxes.size(), 2u);
    EXPECT_EQ(platform.errorFirstLines()[1], std::string(messages::kDensityFileSaveError));
    EXPECT_FALSE(platform.errorReasons[1].empty());
    EXPECT_TRUE(state().buildEnabled);
}

// A file of sample IDs and readings only: the chart's template is asked for and read the
// patches by; cancelled, nothing is imported; a template of another chart is refused.
TEST_F(MeasurementImport, AFileOfSampleIdsAsksForTheChartsTemplate) {
    const chart::ChartLayout layout =
        chart::layOutChart(chart::testRequest("strip-8mm", "A4", 17)).value();
    const std::string measured = test::chartMeasurement(layout, test::ChartColumns::Id);
    const std::string path = file("ids.txt", measured);
    const std::string chartTemplate = file("chart.cgats", chart::templateText(layout));
    const std::string other = file(
        "other.cgats",
        chart::templateText(chart::layOutChart(chart::testRequest("strip-8mm", "A4", 33)).value()));

    import(path);
    EXPECT_EQ(platform.templateDialogs, 1);
    // Asked beside the file it is the template for.
    EXPECT_EQ(platform.starts.back(), (DialogStart{path, {}}));
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().MemoDensity, TextList{std::string(kDensityTextInitial)});

    platform.willChooseTemplate(chartTemplate);
    import(path);
    EXPECT_TRUE(platform.errorBoxes.empty()) << ::testing::PrintToString(platform.errorReasons);
    ImportOptions options;
    options.chartTemplate = *readChartTemplate(chart::templateText(layout), "chart.cgats");
    EXPECT_EQ(state().MemoDensity, importMeasurements(measured, options)->densityText);
    EXPECT_EQ(state().patchCount, 68);

    platform.willChooseTemplate(other);
    import(path);
    ASSERT_EQ(platform.errorBoxes.size(), 1U);
    EXPECT_EQ(platform.errorFirstLines().front(), kMeasurementError);
    EXPECT_NE(platform.errorReasons.front().find("the chart template \"other.cgats\" prints"),
              std::string::npos)
        << platform.errorReasons.front();
    EXPECT_FALSE(state().buildEnabled);

    // A file with device values needs none.
    import(file("chart.txt", smallChart()));
    EXPECT_EQ(platform.templateDialogs, 3);
}

}  // namespace
}  // namespace quendal
