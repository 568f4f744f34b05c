#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curves/ink_densities.h"
#include "import/import_measurements.h"
#include "output/step_ladder.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

namespace quendal {

inline constexpr std::string_view kDensityTextInitial = "*.den.txt";
inline constexpr std::string_view kCalibrationTextInitial =
    "Quendal Densitometry Calibration Curves";
inline constexpr std::string_view kDefaultCalibrationFileName = "densitometry_calibrationCurves";

/// What a build laid out, for views that draw the ramps: every list holds one density per step
/// of the ladder, the same steps and coverage fractions the curves file gets.
struct BuiltCurves {
    std::vector<LadderStep> ladder;
    InkDensities measured;       // as read from the density file
    InkDensities asBuilt;        // as written: after auto-correction when it ran
    bool autoCorrected = false;  // whether auto-correction ran on the ramps
    /// Where the density text was imported from measurements: each ink's measured levels
    /// (black, cyan, magenta, yellow), for views that mark them on the ramps.
    std::optional<std::array<std::vector<MeasuredLevel>, 4>> measuredLevels;
};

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
    std::optional<BuiltCurves> builtCurves;   // of the last build; none after an open or a failure
    std::uint32_t builtCurvesGeneration = 0;  // counts changes of builtCurves, so views redraw
    ImportOptions importOptions;  // the window imports with the defaults; the converter sets them
    /// The measured levels of the imported density text; none after an open.
    std::optional<std::array<std::vector<MeasuredLevel>, 4>> importedLevels;
};

}  // namespace quendal
