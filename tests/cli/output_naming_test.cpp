#include "cli/output_naming.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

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

// Names are UTF-8 on Windows and the system's bytes elsewhere: either way no letter is lost.
TEST(CalibrationNameFor, KeepsLettersBeyondTheCodePage) {
    const std::pair<std::u8string_view, std::u8string_view> cases[] = {
        {u8"lab/Δοκιμή.den.txt", u8"Δοκιμή_calibrationCurves"},
        {u8"試験.DEN.TXT", u8"試験_calibrationCurves"},
        {u8"Ünterschied/ramp 😀.txt", u8"ramp 😀_calibrationCurves"},
    };
    const auto text = [](std::u8string_view utf8) { return std::string(utf8.begin(), utf8.end()); };
    for (const auto& [input, name] : cases) {
        EXPECT_EQ(calibrationNameFor(text(input)), text(name)) << text(input);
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
