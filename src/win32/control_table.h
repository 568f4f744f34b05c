#pragma once

#include <array>

#include "app/window_design.h"

// The window's controls: identifiers, places at 96 DPI, texts and look. main_window.cpp creates
// them from this table in tab order; the layout test under Wine reads the same table.

namespace quendal::win32 {

enum class ControlKind { Button, CheckBox, Label, Memo };

/// Control identifiers, the way a test finds a control through GetDlgItem.
enum ControlId : int {
    kIdOpen = 1001,
    kIdBuild,
    kIdHelp,
    kIdAutoCorrect,
    kIdDensityFileName,
    kIdCalibrationFilename,
    kIdNumberOfPatches,
    kIdErrors,
    kIdRealFileName,
    kIdMemoDensity,
    kIdMemoCalibration,
};

struct ControlSpec {
    ControlId id;
    const wchar_t* name;
    ControlKind kind;
    int left;
    int top;
    int width;  // labels: of the design caption; they size themselves to their caption
    int height;
    const wchar_t* text;  // the design text
    Anchors anchors;
    bool bold;
    bool blue;
    bool visible;
    bool enabled;
    bool wordWrap;  // memos
};

inline constexpr wchar_t kWindowClass[] = L"TfCalibrationCurves";
inline constexpr wchar_t kWindowCaption[] = L"Marrowick: Convert Density to Quendal Linearization";
inline constexpr int kDesignDpi = 96;

inline constexpr wchar_t kFontFace[] = L"Tahoma";
inline constexpr int kFontPoints = kFontPointSize;
inline constexpr unsigned long kCaptionBlue = 0x00FF0000;  // COLORREF of pure blue
inline constexpr wchar_t kAutoCorrectToolTip[] = L"Correct measurement errors";

// clang-format off
/// Windowed controls first and in tab order (creation order is the order Tab walks), then the
/// labels, which take no focus.
inline constexpr std::array<ControlSpec, 11> kControls = {{
    {kIdOpen,  L"buttonCGATS_Open", ControlKind::Button, 8, 8, 137, 25, L"Open Density File",
     kAnchorTopLeft, true, false, true, true, false},
    {kIdMemoDensity, L"MemoDensity", ControlKind::Memo, 8, 81, 385, 397, L"*.den.txt",
     kAnchorAllSides, false, false, true, true, false},
    {kIdBuild, L"buttonBuildQuendalCalibration", ControlKind::Button, 8, 31, 137, 25,
     L"Build Quendal File", kAnchorTopLeft, true, false, true, false, false},
    {kIdMemoCalibration, L"MemoCalibration", ControlKind::Memo, 399, 81, 244, 397,
     L"Quendal Densitometry Calibration Curves", kAnchorTopRightBottom, false, false, true, true,
     true},
    {kIdHelp, L"btnHelp", ControlKind::Button, 599, 8, 44, 25, L"Help",
     kAnchorTopRight, true, false, true, true, false},
    {kIdAutoCorrect, L"cbAutoCorrect", ControlKind::CheckBox, 8, 58, 97, 17, L"Auto Correct",
     kAnchorTopLeft, false, false, false, true, false},
    {kIdDensityFileName, L"labelDensityFileName", ControlKind::Label, 151, 14, 0, 13, L"",
     kAnchorTopLeft, false, true, true, true, false},
    {kIdCalibrationFilename, L"labelCalibrationFilename", ControlKind::Label, 151, 39, 152, 13,
     L"densitometry_calibrationCurves", kAnchorTopLeft, false, true, true, true, false},
    {kIdNumberOfPatches, L"LabelNumberOFPatches", ControlKind::Label, 151, 62, 38, 13,
     L"Patches", kAnchorTopLeft, false, true, true, true, false},
    {kIdErrors, L"labelErrors", ControlKind::Label, 309, 62, 29, 13, L"Errors",
     kAnchorTopLeft, false, true, false, true, false},
    {kIdRealFileName, L"labelRealFileName", ControlKind::Label, 8, 255, 86, 13,
     L"labelRealFileName", kAnchorTopLeft, false, false, false, true, false},
}};
// clang-format on

}  // namespace quendal::win32
