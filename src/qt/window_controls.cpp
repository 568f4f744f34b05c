#include "qt/window_controls.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "qt/anchoring.h"
#include "qt/file_dialogs.h"
#include "qt/qt_text.h"
#include "qt/window_look.h"

namespace quendal::qt {
namespace {

constexpr int kTabStopCharacters = 8;

QRect designRect(const ControlPlace& place) {
    return {place.left, place.top, place.width, place.height};
}

template <typename Control>
Control* placeControl(QWidget& window, WindowControls& controls, const ControlPlace& place) {
    auto* control = new Control(&window);
    control->setObjectName(fromUtf8(place.name));
    if (place.sizedToCaption) {
        control->move(place.left, place.top);
    } else {
        control->setGeometry(designRect(place));
    }
    controls.placed.emplace_back(control, place);
    return control;
}

QPushButton* createButton(QWidget& window, WindowControls& controls, const ControlPlace& place,
                          std::string_view text) {
    auto* button = placeControl<QPushButton>(window, controls, place);
    button->setText(fromUtf8(text));
    button->setFont(buttonFont());
    // Enter presses the focused button, as on the platform the window was designed for.
    button->setAutoDefault(true);
    return button;
}

QLabel* createLabel(QWidget& window, WindowControls& controls, const ControlPlace& place,
                    bool blue) {
    auto* label = placeControl<QLabel>(window, controls, place);
    // Captions show file names, which may look like markup.
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(windowsTextMargins(controlFont()));
    if (blue) {
        makeBlue(*label);
    }
    return label;
}

QPlainTextEdit* createMemo(QWidget& window, WindowControls& controls, const ControlPlace& place,
                           QPlainTextEdit::LineWrapMode wrap) {
    auto* memo = placeControl<QPlainTextEdit>(window, controls, place);
    memo->setReadOnly(true);
    // Read-only, yet still browsable with the keyboard, and Tab moves on instead of indenting.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setTabChangesFocus(true);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(wrap);
    // Tab stops every eight average characters, as in a native edit control, so density
    // columns line up without spreading far apart.
    memo->setTabStopDistance(kTabStopCharacters * QFontMetricsF(controlFont()).averageCharWidth());
    memo->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return memo;
}

void createButtons(QWidget& window, WindowControls& controls) {
    controls.buttonCGATS_Open =
        createButton(window, controls, place::buttonCGATS_Open, kOpenButtonText);
    controls.buttonBuildQuendalCalibration =
        createButton(window, controls, place::buttonBuildQuendalCalibration, kBuildButtonText);
    controls.btnHelp = createButton(window, controls, place::btnHelp, kHelpButtonText);

    controls.cbAutoCorrect = placeControl<QCheckBox>(window, controls, place::cbAutoCorrect);
    controls.cbAutoCorrect->setText(fromUtf8(kAutoCorrectText));
    controls.cbAutoCorrect->setToolTip(fromUtf8(kAutoCorrectToolTip));
    controls.cbAutoCorrect->hide();
}

void createLabels(QWidget& window, WindowControls& controls) {
    controls.labelDensityFileName =
        createLabel(window, controls, place::labelDensityFileName, true);
    controls.labelCalibrationFilename =
        createLabel(window, controls, place::labelCalibrationFilename, true);
    controls.LabelNumberOFPatches =
        createLabel(window, controls, place::LabelNumberOFPatches, true);
    controls.labelErrors = createLabel(window, controls, place::labelErrors, true);
    controls.labelRealFileName = createLabel(window, controls, place::labelRealFileName, false);
    controls.labelRealFileName->hide();
}

void createMemos(QWidget& window, WindowControls& controls) {
    // The density text must never wrap: its lines are the file's lines.
    controls.MemoDensity = createMemo(window, controls, place::MemoDensity, QPlainTextEdit::NoWrap);
    controls.MemoCalibration =
        createMemo(window, controls, place::MemoCalibration, QPlainTextEdit::WidgetWidth);
}

// Labels size themselves to their caption and may run under a button; the button stays on top,
// drawn whole and taking every click.
void keepButtonsAboveLabels(const WindowControls& controls) {
    for (QPushButton* button :
         {controls.buttonCGATS_Open, controls.buttonBuildQuendalCalibration, controls.btnHelp}) {
        button->setAutoFillBackground(true);
        button->raise();
    }
}

void setTabOrder(QWidget& window) {
    QWidget* previous = nullptr;
    for (const std::string_view name : kTabOrder) {
        QWidget* next = window.findChild<QWidget*>(fromUtf8(name));
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

void showLines(QPlainTextEdit& memo, const TextList& lines) {
    // Replacing equal text would only throw away the reader's scroll position.
    const QString text = joinedLines(lines);
    if (memo.toPlainText() != text) {
        memo.setPlainText(text);
    }
}

void showCaption(QLabel& label, const QString& caption) {
    if (label.text() != caption) {
        label.setText(caption);
    }
    label.adjustSize();
}

// A caption cut off by the window's right edge can still be read whole.
void showWholeCaptionWhenCut(QLabel& label) {
    const bool cut = label.x() + label.width() > label.parentWidget()->width();
    const QString toolTip = cut ? label.text() : QString();
    if (label.toolTip() != toolTip) {
        label.setToolTip(toolTip);
    }
}

void showCutCaptions(const WindowControls& controls) {
    for (QLabel* label : {controls.labelDensityFileName, controls.labelCalibrationFilename,
                          controls.LabelNumberOFPatches, controls.labelErrors}) {
        showWholeCaptionWhenCut(*label);
    }
}

}  // namespace

WindowControls createWindowControls(QWidget& window) {
    WindowControls controls;
    createButtons(window, controls);
    createLabels(window, controls);
    createMemos(window, controls);
    controls.dlgOpenDensity_File = createOpenDensityFileDialog(window);
    controls.dlgSaveCalibrationCurves = createSaveCalibrationCurvesDialog(window);
    keepButtonsAboveLabels(controls);
    setTabOrder(window);
    return controls;
}

void anchorControls(const WindowControls& controls, QSize client) {
    const QSize designClient(kClientWidth, kClientHeight);
    for (const auto& [control, place] : controls.placed) {
        const QRect geometry =
            anchoredGeometry(designRect(place), place.anchors, designClient, client);
        if (place.sizedToCaption) {
            control->move(geometry.topLeft());
        } else {
            control->setGeometry(geometry);
        }
    }
    showCutCaptions(controls);
}

void showWindowState(const WindowControls& controls, const WindowState& state) {
    showLines(*controls.MemoDensity, state.MemoDensity);
    showLines(*controls.MemoCalibration, state.MemoCalibration);
    showCaption(*controls.labelDensityFileName, fromFileName(state.labelDensityFileName));
    showCaption(*controls.labelRealFileName, fromFileName(state.labelRealFileName));
    showCaption(*controls.labelCalibrationFilename, fromFileName(state.labelCalibrationFilename));
    showCaption(*controls.LabelNumberOFPatches, fromUtf8(state.LabelNumberOFPatches));
    showCaption(*controls.labelErrors, fromUtf8(state.labelErrors));
    controls.labelErrors->setVisible(state.labelErrorsVisible);
    controls.buttonBuildQuendalCalibration->setEnabled(state.buildEnabled);
    controls.cbAutoCorrect->setChecked(state.cbAutoCorrect);
    showCutCaptions(controls);
}

}  // namespace quendal::qt
