// Every file the window reads goes through the platform's background work, and a window closed
// while a read hangs drops that read: no box, nothing loaded.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/calibration_curves_window.h"
#include "app/earlier_run_boxes.h"
#include "support/density_text.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

using test::FakePlatform;

// One way of reading a file in the window; whether the file's contents arrived.
struct ReadPath {
    const char* what;
    std::function<bool(FakePlatform&, TfCalibrationCurves&, const std::string&)> read;
};

bool loaded(const TfCalibrationCurves& window) {
    return !window.state().labelDensityFileName.empty();
}

const ReadPath kReadPaths[] = {
    {"open dialog",
     [](FakePlatform& platform, TfCalibrationCurves& window, const std::string& path) {
         platform.willOpen(path);
         window.buttonCGATS_OpenClick();
         return loaded(window);
     }},
    {"drop or command line",
     [](FakePlatform&, TfCalibrationCurves& window, const std::string& path) {
         EXPECT_TRUE(window.FormDropFiles({path}));
         return loaded(window);
     }},
    {"comparison",
     [](FakePlatform& platform, TfCalibrationCurves&, const std::string& path) {
         return readEarlierRun(platform, path, std::nullopt, BuiltCurves{}).has_value();
     }},
};

// A good density file for every read path to read.
class BackgroundReads : public testing::Test {
  protected:
    const test::TempDir dir;
    const std::string path =
        dir.write("ramps.den.txt", test::joinLines(test::densityText(68), "\r\n"));
};

TEST_F(BackgroundReads, EveryReadRunsInTheBackgroundAndItsResultArrives) {
    for (const ReadPath& readPath : kReadPaths) {
        SCOPED_TRACE(readPath.what);
        FakePlatform platform;
        TfCalibrationCurves window(platform);
        EXPECT_TRUE(readPath.read(platform, window, path));
        EXPECT_GE(platform.backgroundRuns, 1);
        EXPECT_TRUE(platform.errorBoxes.empty());
    }
}

TEST_F(BackgroundReads, AWindowClosedWhileAReadHangsDropsTheRead) {
    for (const ReadPath& readPath : kReadPaths) {
        SCOPED_TRACE(readPath.what);
        FakePlatform platform;
        platform.closeDuringBackgroundWork = true;
        TfCalibrationCurves window(platform);
        EXPECT_FALSE(readPath.read(platform, window, path));
        EXPECT_EQ(platform.backgroundRuns, 1);
        EXPECT_TRUE(platform.errorBoxes.empty());
        EXPECT_EQ(window.state().MemoDensity, TextList{std::string(kDensityTextInitial)});
    }
}

}  // namespace
}  // namespace quendal
