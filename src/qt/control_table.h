#pragma once

#include <array>
#include <string_view>

#include "app/window_design.h"

// The window's control table: names, places at 96 DPI, texts and look. Widgets are created from
// this in window_controls.cpp; nothing else should hard-code a position or a caption.

namespace quendal::qt {

/// A control's place in the client area, in pixels at 96 DPI.
struct ControlPlace {
    std::string_view name;  // object name
    int left;
    int top;
    int width;   // for labels: the width of the design caption
    int height;  // for labels: the height of the design caption
    Anchors anchors;
    bool sizedToCaption;  // labels follow their caption; the size above is only the design one
};

inline constexpr std::string_view kWindowCaption =
    "Marrowick: Convert Density to Quendal Linearization";

inline constexpr std::string_view kFontFamily = "Tahoma";
inline constexpr int kCaptionBlue = 0x0000FF;  // RGB of the blue labels

namespace place {
// clang-format off
inline constexpr ControlPlace buttonCGATS_Open             {"buttonCGATS_Open",               8,   8, 137,  25, kAnchorTopLeft,        false};
inline constexpr ControlPlace buttonBuildQuendalCalibration{"buttonBuildQuendalCalibration",  8,  31, 137,  25, kAnchorTopLeft,        false};
inline constexpr ControlPlace btnHelp                      {"btnHelp",                      599,   8,  44,  25, kAnchorTopRight,       false};
inline constexpr ControlPlace cbAutoCorrect                {"cbAutoCorrect",                  8,  58,  97,  17, kAnchorTopLeft,        false};
inline constexpr ControlPlace labelDensityFileName         {"labelDensityFileName",         151,  14,   0,  13, kAnchorTopLeft,        true};
inline constexpr ControlPlace labelCalibrationFilename     {"labelCalibrationFilename",     151,  39, 152,  13, kAnchorTopLeft,        true};
inline constexpr ControlPlace LabelNumberOFPatches         {"LabelNumberOFPatches",         151,  62,  38,  13, kAnchorTopLeft,        true};
inline constexpr ControlPlace labelErrors                  {"labelErrors",                  309,  62,  29,  13, kAnchorTopLeft,        true};
inline constexpr ControlPlace labelRealFileName            {"labelRealFileName",              8, 255,  86,  13, kAnchorTopLeft,        true};
inline constexpr ControlPlace MemoDensity                  {"MemoDensity",                    8,  81, 385, 397, kAnchorAllSides,       false};
inline constexpr ControlPlace MemoCalibration              {"MemoCalibration",              399,  81, 244, 397, kAnchorTopRightBottom, false};
// clang-format on
}  // namespace place

/// The smallest client area that keeps the controls apart: Help stays clear of the labels'
/// design captions beside the buttons, and the text areas keep room for a few lines.
inline constexpr int kControlGap = 6;
inline constexpr int kMinimumMemoHeight = 100;
inline constexpr int kMinimumClientWidth = place::labelCalibrationFilename.left +
                                           place::labelCalibrationFilename.width + kControlGap +
                                           (kClientWidth - place::btnHelp.left);
inline constexpr int kMinimumClientHeight =
    place::MemoDensity.top + kMinimumMemoHeight +
    (kClientHeight - place::MemoDensity.top - place::MemoDensity.height);

inline constexpr std::string_view kOpenDialogName = "dlgOpenDensity_File";
inline constexpr std::string_view kSaveDialogName = "dlgSaveCalibrationCurves";

inline constexpr std::string_view kOpenButtonText = "Open Density File";
inline constexpr std::string_view kBuildButtonText = "Build Quendal File";
inline constexpr std::string_view kHelpButtonText = "Help";
inline constexpr std::string_view kAutoCorrectText = "Auto Correct";
inline constexpr std::string_view kAutoCorrectToolTip = "Correct measurement errors";

/// The order Tab walks the controls in.
inline constexpr std::array<std::string_view, 6> kTabOrder = {
    place::buttonCGATS_Open.name,
    place::MemoDensity.name,
    place::buttonBuildQuendalCalibration.name,
    place::MemoCalibration.name,
    place::btnHelp.name,
    place::cbAutoCorrect.name,
};

}  // namespace quendal::qt
