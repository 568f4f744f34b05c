#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The main window as designed: its caption, size and font, and its components with their places
// at 96 DPI, texts, keys and looks. Every window front draws from this one table, so the fronts
// cannot drift apart; texts are UTF-8.

namespace quendal {

/// Edges of the client area a control keeps its distance to when the window is resized. A
/// control held by two opposite edges stretches between them. Of the width the window gains, a
/// control takes `widthShare`: all of it when held left and right, none when held by one edge;
/// a share between lets two controls side by side divide it, the right one moving by what the
/// left one takes.
struct Anchors {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
    double widthShare = 0.0;
};

/// The two text areas divide the width the window gains as they divide it at design size.
inline constexpr double kDensityTextShare = 385.0 / (385.0 + 244.0);

inline constexpr Anchors kAnchorTopLeft{true, true, false, false, 0.0};
inline constexpr Anchors kAnchorTopRight{false, true, true, false, 0.0};
inline constexpr Anchors kAnchorAllSides{true, true, true, true, 1.0};
inline constexpr Anchors kAnchorTopRightBottom{false, true, true, true, 0.0};
inline constexpr Anchors kAnchorSharedLeft{true, true, true, true, kDensityTextShare};
inline constexpr Anchors kAnchorSharedRight{false, true, true, true, 1.0 - kDensityTextShare};

/// Where a control lies along one axis once the client area has grown by `grow` (shrunk when
/// negative): its start and length. Held by the far edge alone, it moves with it; held by both,
/// it stretches by its share.
struct AnchoredSpan {
    int start = 0;
    int length = 0;
};

constexpr int roundedPart(double share, int grow) {
    const double part = share * grow;
    return static_cast<int>(part < 0 ? part - 0.5 : part + 0.5);
}

constexpr AnchoredSpan anchoredSpan(int start, int length, bool nearEdge, bool farEdge,
                                    double share, int grow) {
    const int taken = roundedPart(share, grow);
    if (nearEdge && farEdge) {
        return {start, length + taken < 0 ? 0 : length + taken};
    }
    if (farEdge) {
        return {start + grow - taken, length + taken < 0 ? 0 : length + taken};
    }
    // Held by the near edge, or by neither: a control anchored to no edge keeps its place too.
    return {start, length};
}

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
/// 0xRRGGBB of the blue labels, where the window's background is light.
inline constexpr int kCaptionBlue = 0x0000FF;
/// 0xRRGGBB of the same labels on a dark background: a light blue as readable there.
inline constexpr int kCaptionBlueOnDark = 0x8AB4F8;

/// The contrast of two 0xRRGGBB colours as WCAG measures it, from 1 (none) to 21.
double contrastRatio(int a, int b);

/// The least contrast a label's blue keeps to the window's background; below it, the label
/// takes the palette's text colour instead.
inline constexpr double kLeastCaptionContrast = 3.0;

/// The colour of the blue labels on a background of 0xRRGGBB, whose text colour is `text`: the
/// design's blue where it reads best (a light background), the light blue where that does (a
/// dark one), and `text` where neither keeps kLeastCaptionContrast (a mid grey).
int captionColourOn(int background, int text);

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
    btnImportMeasurements,
    btnSaveDensityFile,
    btnShowCurves,
    cbSmooth,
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
    std::string_view keys = {};  // what presses it from anywhere in the window ("Ctrl+I")
};

// clang-format off
inline constexpr std::array<ControlRow, 18> kControls = {{
    // control, name, kind,
    //   left, top, width, height, anchors, text, tooltip,
    //   bold, blue, visible, enabled, word wrap, tab order, keys
    {Control::buttonCGATS_Open, "buttonCGATS_Open", ControlKind::Button,
     8, 8, 137, 25, kAnchorTopLeft, "Open Density File", "",
     true, false, true, true, false, 0, "Ctrl+O"},
    {Control::buttonBuildQuendalCalibration, "buttonBuildQuendalCalibration", ControlKind::Button,
     8, 31, 137, 25, kAnchorTopLeft, "Build Quendal File", "",
     true, false, true, false, false, 2, "Ctrl+B"},
    {Control::btnHelp, "btnHelp", ControlKind::Button,
     599, 8, 44, 25, kAnchorTopRight, "Help", "",
     true, false, true, true, false, 9, "F1"},
    {Control::cbAutoCorrect, "cbAutoCorrect", ControlKind::CheckBox,
     8, 58, 97, 17, kAnchorTopLeft, "Auto Correct", "Correct measurement errors",
     false, false, false, true, false, 10},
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
     8, 81, 385, 397, kAnchorSharedLeft, "*.den.txt", "",
     false, false, true, true, false, 1},
    {Control::MemoCalibration, "MemoCalibration", ControlKind::Memo,
     399, 81, 244, 397, kAnchorSharedRight, "Quendal Densitometry Calibration Curves", "",
     false, false, true, true, true, 4},
    {Control::dlgOpenDensity_File, "dlgOpenDensity_File", ControlKind::OpenDialog,
     0, 0, 0, 0, kAnchorTopLeft, "", "",
     false, false, false, true, false, kNoTabStop},
    {Control::dlgSaveCalibrationCurves, "dlgSaveCalibrationCurves", ControlKind::SaveDialog,
     0, 0, 0, 0, kAnchorTopLeft, "", "",
     false, false, false, true, false, kNoTabStop},
    {Control::btnMakeTargetChart, "btnMakeTargetChart", ControlKind::Button,
     468, 8, 125, 25, kAnchorTopRight, "Make Target Chart...",
     "Make a chart to print and measure, and its template",
     true, false, true, true, false, 8},
    // What the text areas' menus and keys offered alone before, on the window too; each caption
    // shows its key. Three rows fit above the text areas only two pixels lower than the design's
    // buttons, which overlap.
    {Control::btnImportMeasurements, "btnImportMeasurements", ControlKind::Button,
     448, 33, 195, 23, kAnchorTopRight, "Import Measurements... (Ctrl+I)",
     "Read a spectrophotometer's or strip reader's measurement file (CGATS / IT8)",
     true, false, true, true, false, 5, "Ctrl+I"},
    {Control::btnSaveDensityFile, "btnSaveDensityFile", ControlKind::Button,
     476, 56, 167, 23, kAnchorTopRight, "Save Density File... (Ctrl+S)",
     "Keep the density text, opened or imported, as a .den.txt",
     true, false, true, false, false, 6, "Ctrl+S"},
    {Control::btnShowCurves, "btnShowCurves", ControlKind::Button,
     327, 8, 135, 25, kAnchorTopRight, "Show Curves (Ctrl+K)",
     "Draw the ramps of the last build with their ramp report",
     true, false, true, true, false, 7, "Ctrl+K"},
    {Control::cbSmooth, "cbSmooth", ControlKind::CheckBox,
     8, 58, 97, 17, kAnchorTopLeft, "Smooth Ramps",
     "Smooth each ramp before building, keeping its first and last readings",
     false, false, true, true, false, 3},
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

inline constexpr std::size_t kTabStops = 11;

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

/// The narrowest client area in which no button held by the right edge reaches over a label's
/// design caption on its line.
constexpr int minimumClientWidth() {
    int widest = 0;
    for (const ControlRow& label : kControls) {
        if (label.kind != ControlKind::Label) {
            continue;
        }
        for (const ControlRow& button : kControls) {
            const bool onTheRight =
                button.kind == ControlKind::Button && button.anchors.right && !button.anchors.left;
            const bool sameLine =
                button.top < label.top + label.height && label.top < button.top + button.height;
            if (onTheRight && sameLine) {
                const int needed =
                    label.left + label.width + kControlGap + (kClientWidth - button.left);
                widest = needed > widest ? needed : widest;
            }
        }
    }
    return widest;
}
inline constexpr int kMinimumClientWidth = minimumClientWidth();
inline constexpr int kMinimumClientHeight =
    rowOf(Control::MemoDensity).top + kMinimumMemoHeight +
    (kClientHeight - rowOf(Control::MemoDensity).top - rowOf(Control::MemoDensity).height);

/// The caption without the key it shows: how a screen reader names the control, telling the
/// key apart as its description.
constexpr std::string_view captionWithoutKeys(const ControlRow& entry) {
    const std::string_view text = entry.text;
    const std::size_t shown = entry.keys.size() + 3;  // " (", the keys, ")"
    if (entry.keys.empty() || text.size() <= shown || text.substr(text.size() - shown, 2) != " (" ||
        text.substr(text.size() - shown + 2, entry.keys.size()) != entry.keys ||
        text.back() != ')') {
        return text;
    }
    return text.substr(0, text.size() - shown);
}
static_assert(captionWithoutKeys(rowOf(Control::btnShowCurves)) == "Show Curves");
static_assert(captionWithoutKeys(rowOf(Control::buttonCGATS_Open)) == "Open Density File");

inline constexpr std::string_view kOpenDialogName = rowOf(Control::dlgOpenDensity_File).name;
inline constexpr std::string_view kSaveDialogName = rowOf(Control::dlgSaveCalibrationCurves).name;

}  // namespace quendal
