#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_encoding.h"
#include "platform/text_list.h"

namespace quendal {

inline constexpr std::string_view kDensityTextInitial = "*.den.txt";
inline constexpr std::string_view kCalibrationTextInitial =
    "Quendal Densitometry Calibration Curves";
inline constexpr std::string_view kDefaultCalibrationFileName = "densitometry_calibrationCurves";

/// Everything the window shows or keeps between clicks, named after the control that shows it.
/// The handlers read and write only this; a front mirrors it on screen.
struct WindowState {
    TextList MemoDensity{std::string(kDensityTextInitial)};  // the density file's lines
    std::int32_t patchCount = 0;                             // kept as the tag of MemoDensity
    std::string labelDensityFileName;                        // file name without its folder
    std::string labelRealFileName = "labelRealFileName";     // full path, never shown
    std::string LabelNumberOFPatches = "Patches";
    std::string labelCalibrationFilename = std::string(kDefaultCalibrationFileName);
    std::string labelErrors = "Errors";
    bool labelErrorsVisible = false;
    TextList MemoCalibration{std::string(kCalibrationTextInitial)};
    bool buildEnabled = false;             // of buttonBuildQuendalCalibration
    bool cbAutoCorrect = false;            // the box stays hidden, so only a front option checks it
    std::optional<TextEncoding> Encoding;  // of the last load; none is the ANSI character set
};

}  // namespace quendal
