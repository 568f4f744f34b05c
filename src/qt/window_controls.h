#pragma once

#include <QSize>
#include <utility>
#include <vector>

#include "app/control_table.h"
#include "app/window_state.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quendal::qt {

class LinesView;

/// The components drawn in the window's client area, each a child of it named as in the control
/// table. The two file dialogs are made when first used (see LazyFileDialog).
struct WindowControls {
    QPushButton* buttonCGATS_Open = nullptr;
    QPushButton* buttonBuildQuendalCalibration = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnMakeTargetChart = nullptr;
    QPushButton* btnImportMeasurements = nullptr;
    QPushButton* btnSaveDensityFile = nullptr;
    QPushButton* btnShowCurves = nullptr;
    QCheckBox* cbAutoCorrect = nullptr;
    QCheckBox* cbSmooth = nullptr;
    QLabel* labelDensityFileName = nullptr;
    QLabel* labelCalibrationFilename = nullptr;
    QLabel* LabelNumberOFPatches = nullptr;
    QLabel* labelErrors = nullptr;
    QLabel* labelRealFileName = nullptr;
    LinesView* MemoDensity = nullptr;  // a file of any size: only the lines in view laid out
    QPlainTextEdit* MemoCalibration = nullptr;

    /// Every placed control with its design place, for re-anchoring on resize.
    std::vector<std::pair<QWidget*, const ControlRow*>> placed;

    /// The push buttons, in the table's order.
    std::vector<QPushButton*> buttons() const;
};

/// Creates the placed components inside `window` at their design places, with their texts,
/// fonts, colours, visibility and tab order. The window's own size, caption and look are the
/// caller's.
WindowControls createWindowControls(QWidget& window);

/// Moves and stretches the anchored controls for a client area of `client`.
void anchorControls(const WindowControls& controls, QSize client);

/// Shows `state` in the controls; labels resize to their new captions.
void showWindowState(const WindowControls& controls, const WindowState& state);

}  // namespace quendal::qt
