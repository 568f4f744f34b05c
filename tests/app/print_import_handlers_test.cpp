// Several prints chosen in "Import Measurements...", measurement files dropped on the window,
// and a measurement file opened as a density file.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "import/print_average.h"
#include "support/fake_platform.h"
#include "support/ramp_strips.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

using test::FakePlatform;

// A print read `offset` D above the base strip; yellow 25% `odd` D above it instead.
std::string print(double offset, double odd) {
    test::RampStrip strip;
    const auto base = strip.reading;
    strip.reading = [=](int ink, double percent, int which) {
        return base(ink, percent, which) + (ink == 3 && percent == 25 ? odd : offset);
    };
    return test::rampStripFile(strip);
}

std::string lineStartingWith(const TextList& lines, std::string_view start) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](std::string_view line) {
        return line.substr(0, start.size()) == start;
    });
    return found == lines.end() ? std::string() : std::string(*found);
}

class PrintImport : public ::testing::Test {
  protected:
    PrintImport() : window(platform) {
        window.FormCreate();
        prints = {
            {"a.txt", print(0.0, 0.0)}, {"b.txt", print(0.03, 0.03)}, {"c.txt", print(0.01, 0.1)}};
        for (const PrintFile& p : prints) {
            paths.push_back(dir.file(p.name));
            test::writeBytes(paths.back(), p.bytes);
        }
    }

    const WindowState& state() const { return window.state(); }

    test::TempDir dir;
    FakePlatform platform;
    TfCalibrationCurves window;
    std::vector<PrintFile> prints;
    std::vector<std::string> paths;
};

TEST_F(PrintImport, SeveralFilesChosenAreAveragedAndTheSpreadPatchesListed) {
    platform.willImportPrints(paths);
    window.importMeasurementsClick();
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().MemoDensity, importAveraged(prints, {})->densityText);
    EXPECT_EQ(state().labelDensityFileName, "a.txt, b.txt, c.txt");
    EXPECT_TRUE(state().buildEnabled);
    EXPECT_EQ(state().MemoCalibration[0], "Imported measurements: a.txt, b.txt, c.txt");
    // Named by where the strip reader found it, so that the lab knows which patch to measure.
    EXPECT_EQ(lineStartingWith(state().MemoCalibration, "  yellow 25%"),
              "  yellow 25% (patch 14): 0.100 D, farthest: c.txt");
}

TEST_F(PrintImport, PrintsOfOtherLevelsAreRefusedNamingTheFileAndTheLevel) {
    test::RampStrip other;
    other.levels = {0, 30, 50, 75, 100};
    test::writeBytes(paths[1], test::rampStripFile(other));
    platform.willImportPrints(paths);
    window.importMeasurementsClick();
    EXPECT_EQ(platform.errorFirstLines(), std::vector<std::string>{"Measurement file error."});
    EXPECT_EQ(platform.errorReasons,
              std::vector<std::string>{"\"b.txt\": no black 25% patch, which \"a.txt\" measures"});
    EXPECT_FALSE(state().buildEnabled);
}

TEST_F(PrintImport, DroppedMeasurementFilesAreImportedAsIfChosen) {
    const struct {
        const char* what;
        std::vector<std::string> dropped;
    } cases[] = {{"one file", {paths[0]}}, {"three prints", paths}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform chosenPlatform;
        TfCalibrationCurves chosen(chosenPlatform);
        chosenPlatform.willImportPrints(c.dropped);
        chosen.importMeasurementsClick();
        FakePlatform droppedPlatform;
        TfCalibrationCurves dropped(droppedPlatform);
        EXPECT_TRUE(dropped.FormDropFiles(c.dropped));
        EXPECT_EQ(droppedPlatform.importDialogs + droppedPlatform.openDialogs, 0);
        EXPECT_TRUE(droppedPlatform.errorBoxes.empty());
        EXPECT_EQ(dropped.state().MemoDensity, chosen.state().MemoDensity);
        EXPECT_EQ(dropped.state().MemoCalibration, chosen.state().MemoCalibration);
        EXPECT_EQ(dropped.state().labelDensityFileName, chosen.state().labelDensityFileName);
        EXPECT_TRUE(dropped.state().buildEnabled);
    }
}

TEST_F(PrintImport, ADensityFileDroppedWithMeasurementFilesIsRefusedWithABoxAndNoChange) {
    const std::string density = dir.file("d.den.txt");
    test::writeBytes(density, "CGATS.17\n");
    platform.willImport(paths[2]);
    window.importMeasurementsClick();
    const WindowState before = state();
    EXPECT_FALSE(window.FormDropFiles({paths[0], density, paths[1]}));
    EXPECT_EQ(platform.errorFirstLines(), std::vector<std::string>{"Dropped files not opened."});
    ASSERT_EQ(platform.errorReasons.size(), 1u);
    EXPECT_NE(platform.errorReasons[0].find("\"d.den.txt\" is no measurement file"),
              std::string::npos)
        << platform.errorReasons[0];
    EXPECT_EQ(state().MemoDensity, before.MemoDensity);
    EXPECT_EQ(state().MemoCalibration, before.MemoCalibration);
    EXPECT_EQ(state().labelDensityFileName, "c.txt");
    EXPECT_EQ(state().buildEnabled, before.buildEnabled);
}

TEST_F(PrintImport, OpenedAsADensityFileItFailsAsBeforeAndTheReasonSuggestsTheImport) {
    const std::string notMeasurements = dir.file("plain.den.txt");
    test::writeBytes(notMeasurements, "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID D_RED\n");
    for (const std::string& path : {paths[0], notMeasurements}) {
        SCOPED_TRACE(path);
        FakePlatform p;
        TfCalibrationCurves w(p);
        p.willOpen(path);
        w.buttonCGATS_OpenClick();
        ASSERT_FALSE(p.errorReasons.empty());
        EXPECT_FALSE(w.state().buildEnabled);
        const bool hinted =
            p.errorReasons.back().find("\"Import Measurements...\"") != std::string::npos;
        EXPECT_EQ(hinted, path == paths[0]) << p.errorReasons.back();
    }
}

}  // namespace
}  // namespace quendal
