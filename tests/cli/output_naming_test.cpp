#include "cli/output_naming.h"

#include <gtest/gtest.h>

namespace quendal::cli {
namespace {

TEST(CalibrationNameFor, DropsTheDensityExtensionElseTheLastOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"ramps.den.txt", "ramps_calibrationCurves"},
        {"RAMPS.DEN.TXT", "RAMPS_calibrationCurves"},
        {"lab/2026/press-a.den.txt", "press-a_calibrationCurves"},
        {"ramps.txt", "ramps_calibrationCurves"},
        {"ramps.cgats.txt", "ramps.cgats_calibrationCurves"},
        {"ramps", "ramps_calibrationCurves"},
        {".den.txt", ".den_calibrationCurves"},
    };
    for (const auto& [input, name] : cases) {
        EXPECT_EQ(calibrationNameFor(input), name) << input;
    }
}

TEST(CalibrationNameFor, FolderSeparatorsAreTheSystems) {
#ifdef _WIN32
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\lab\\press-a.den.txt", "press-a_calibrationCurves"},
        {"C:/lab/press-a.den.txt", "press-a_calibrationCurves"},
        {"D:press-b.DEN.TXT", "press-b_calibrationCurves"},
        {"\\\\server\\share\\press-c.den.txt", "press-c_calibrationCurves"},
    };
#else
    // A backslash is an ordinary character in a POSIX file name.
    const std::pair<const char*, const char*> cases[] = {
        {"lab\\press-a.den.txt", "lab\\press-a_calibrationCurves"},
    };
#endif
    for (const auto& [input, name] : cases) {
        EXPECT_EQ(calibrationNameFor(input), name) << input;
    }
}

}  // namespace
}  // namespace quendal::cli
