#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The main window as designed: its caption, size and font, and its fourteen components with
// their places at 96 DPI, texts and looks. Every window front draws from this one table, so the
// fronts cannot drift apart; texts are UTF-8.

namespace quendal {

/// Edges of the client area a control keeps its distance to when the window is resized. A
/// control held by two opposite edges stretches between them.
struct Anchors {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};

inline constexpr Anchors kAnchorTopLeft{true, true, false, false};
inline constexpr Anchors kAnchorTopRight{false, true, true, false};
inline constexpr Anchors kAnchorAllSides{true, true, true, true};
inline constexpr Anchors kAnchorTopRightBottom{false, true, true, true};

/// The client area at 96 DPI, and where the window opens.
inline constexpr int kClientWidth = 651;
inline constexpr int kClientHeight = 486;
inline constexpr int kWindowLeft = 0;
inline constexpr int kWindowTop = 0;
inline constexpr int kDesignDpi = 96;

inline constexpr std::string_view kWindowClassName = "TfCalibrationCurves";
inline constexpr std::string_view kWindowCaption =
    "Marrowick: Convert Density to Quendal Linearization";

/// Every control is drawn in Tahoma at 8 points; the buttons in its bold face.
inline constexpr std::string_view kFontFamily = "Tahoma";
inline constexpr int kFontPointSize = 8;
/// 0xRRGGBB of the blue labels.
inline constexpr int kCaptionBlue = 0x0000FF;

enum class ControlKind { Button, CheckBox, Label, Memo, OpenDialog, SaveDialog };

/// The components, in the order of the table below.
enum class Control : std::size_t {
    buttonCGATS_Open,
    buttonBuildQuendalCalibration,
    btnHelp,
    cbAutoCorrect,
    labelDensityFileName,
    labelCalibrationFilename,
    LabelNumberOFPatches,
    labelErrors,
    labelRealFileName,
    MemoDensity,
    MemoCalibration,
    dlgOpenDensity_File,
    dlgSaveCalibrationCurves,
    btnMakeTargetChart,
};

/// Takes no part in the tab order.
inline constexpr int kNoTabStop = -1;

struct ControlRow {
    Control control;
    std::string_view name;
    ControlKind kind;
    int left;
    int top;
    int width;  // labels: of the design caption; they size themselves to their caption
    int height;
    Anchors anchors;
    std::string_view text;  // the design caption or initial text
    std::string_view toolTip;
    bool bold;
    bool blue;
    bool visible;
    bool enabled;
    bool wordWrap;
    int tabOrder;
};

// clang-format off
inline constexpr std::array<ControlRow, 14> kControls = {{
    // control, name, kind,
    //   left, top, width, height, anchors, text, tooltip,
    //   bold, blue, visible, enabled, word wrap, tab order
    {Control::buttonCGATS_Open, "buttonCGATS_Open", ControlKind::Button,
     8, 8, 137, 25, kAnchorTopLeft, "Open Density File", "",
     true, false, true, true, false, 0},
    {Control::buttonBuildQuendalCalibration, "buttonBuildQuendalCalibration", ControlKind::Button,
     8, 31, 137, 25, kAnchorTopLeft, "Build Quendal File", "",
     true, false, true, false, false, 2},
    {Control::btnHelp, "btnHelp", ControlKind::Button,
     599, 8, 44, 25, kAnchorTopRight, "Help", "",
     true, false, true, true, false, 5},
    {Control::cbAutoCorrect, "cbAutoCorrect", ControlKind::CheckBox,
     8, 58, 97, 17, kAnchorTopLeft, "Auto Correct", "Correct measurement errors",
     false, false, false, true, false, 6},
    {Control::labelDensityFileName, "labelDensityFileName", ControlKind::Label,
     151, 14, 0, 13, kAnchorTopLeft, "", "",
     false, true, true, true, false, kNoTabStop},
    {Control::labelCalibrationFilename, "labelCalibrationFilename", ControlKind::Label,
     151, 39, 152, 13, kAnchorTopLeft, "densitometry_calibrationCurves", "",
     false, true, true, true, false, kNoTabStop},
    {Control::LabelNumberOFPatches, "LabelNumberOFPatches", ControlKind::Label,
     151, 62, 38, 13, kAnchorTopLeft, "Patches", "",
     false, true, true, true, false, kNoTabStop},
    {Control::labelErrors, "labelErrors", ControlKind::Label,
     309, 62, 29, 13, kAnchorTopLeft, "Errors", "",
     false, true, false, true, false, kNoTabStop},
    {Control::labelRealFileName, "labelRealFileName", ControlKind::Label,
     8, 255, 86, 13, kAnchorTopLeft, "labelRealFileName", "",
     false, false, false, true, false, kNoTabStop},
    {Control::MemoDensity, "MemoDensity", ControlKind::Memo,
     8, 81, 385, 397, kAnchorAllSides, "*.den.txt", "",
     false, false, true, true, false, 1},
    {Control::MemoCalibration, "MemoCalibration", ControlKind::Memo,
     399, 81, 244, 397, kAnchorTopRightBottom, "Quendal Densitometry Calibration Curves", "",
     false, false, true, true, true, 3},
    {Control::dlgOpenDensity_File, "dlgOpenDensity_File", ControlKind::OpenDialog,
     0, 0, 0, 0, kAnchorTopLeft, "", "",
     false, false, false, true, false, kNoTabStop},
    {Control::dlgSaveCalibrationCurves, "dlgSaveCalibrationCurves", ControlKind::SaveDialog,
     0, 0, 0, 0, kAnchorTopLeft, "", "",
     false, false, false, true, false, kNoTabStop},
    {Control::btnMakeTargetChart, "btnMakeTargetChart", ControlKind::Button,
     468, 8, 125, 25, kAnchorTopRight, "Make Target Chart...",
     "Make a chart to print and measure, and its template",
     true, false, true, true, false, 4},
}};
// clang-format on

constexpr const ControlRow& rowOf(Control control) {
    return kControls[static_cast<std::size_t>(control)];
}

/// Each row sits at its component's index, so rowOf finds it without a search.
constexpr bool rowsInComponentOrder() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (static_cast<std::size_t>(kControls[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInComponentOrder());

/// Whether the component is drawn inside the client area (the dialogs are not).
constexpr bool isPlaced(const ControlRow& entry) {
    return entry.kind != ControlKind::OpenDialog && entry.kind != ControlKind::SaveDialog;
}

inline constexpr std::size_t kTabStops = 7;

/// The controls in the order Tab walks them.
constexpr std::array<Control, kTabStops> tabOrder() {
    std::array<Control, kTabStops> order{};
    for (const ControlRow& entry : kControls) {
        if (entry.tabOrder != kNoTabStop) {
            order.at(static_cast<std::size_t>(entry.tabOrder)) = entry.control;
        }
    }
    return order;
}

/// Each place in the tab order is taken by exactly one control.
constexpr bool tabOrderComplete() {
    std::array<int, kTabStops> taken{};
    for (const ControlRow& entry : kControls) {
        if (entry.tabOrder != kNoTabStop) {
            ++taken.at(static_cast<std::size_t>(entry.tabOrder));
        }
    }
    for (const int count : taken) {
        if (count != 1) {
            return false;
        }
    }
    return true;
}
static_assert(tabOrderComplete());

inline constexpr std::array<Control, kTabStops> kTabOrder = tabOrder();

/// The smallest client area that keeps the controls apart: the buttons at the top right stay
/// clear of the labels' design captions beside the buttons on the left, and the text areas keep
/// room for a few lines.
inline constexpr int kControlGap = 6;
inline constexpr int kMinimumMemoHeight = 100;
inline constexpr int kMinimumClientWidth =
    rowOf(Control::labelCalibrationFilename).left + rowOf(Control::labelCalibrationFilename).width +
    kControlGap + (kClientWidth - rowOf(Control::btnMakeTargetChart).left);
inline constexpr int kMinimumClientHeight =
    rowOf(Control::MemoDensity).top + kMinimumMemoHeight +
    (kClientHeight - rowOf(Control::MemoDensity).top - rowOf(Control::MemoDensity).height);

inline constexpr std::string_view kOpenDialogName = rowOf(Control::dlgOpenDensity_File).name;
inline constexpr std::string_view kSaveDialogName = rowOf(Control::dlgSaveCalibrationCurves).name;

}  // namespace quendal
