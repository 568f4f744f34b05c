#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_measurements.h"
#include "output/conversion.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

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
    bool makeChartEnabled = true;          // of btnMakeTargetChart: not where no charts are made
    bool cbAutoCorrect = false;            // the box stays hidden, so only a front option checks it
    bool cbSmooth = false;                 // smooths every ramp before the build lays it out
    std::optional<TextEncoding> Encoding;  // of the last load; none is the ANSI character set
    std::optional<BuiltCurves> builtCurves;   // of the last build; none after an open or a failure
    std::uint32_t builtCurvesGeneration = 0;  // counts changes of builtCurves, so views redraw
    ImportOptions importOptions;  // the window imports with the defaults; tests set them
    /// The measured levels of the imported density text; none after an open.
    std::optional<MeasuredLevels> importedLevels;
    /// The template "Make Target Chart..." wrote last (full path), which the template dialog
    /// offers; empty before.
    std::string chartTemplateWritten;
};

/// "Save Density File..." is enabled while the window holds a density text, opened or imported.
inline bool saveDensityEnabled(const WindowState& state) {
    return !state.labelDensityFileName.empty();
}

}  // namespace quendal
