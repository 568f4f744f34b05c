#include "qt/window_controls.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <string_view>

#include "input/density_file_markers.h"
#include "qt/anchoring.h"
#include "qt/lines_view.h"
#include "qt/qt_text.h"
#include "qt/window_look.h"

namespace quendal::qt {
namespace {

constexpr int kTabStopCharacters = 8;
constexpr int kColumnGapCharacters = 2;

// Columns of the density text: tab stops as wide as its widest column name and a gap, so that
// each name of the header stands over its column. The readings and sample names under them are
// narrower than the names.
qreal densityTabStop(const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const std::string_view name : kColumnNames) {
        widest = std::max(widest, metrics.horizontalAdvance(fromUtf8(name)));
    }
    return widest + kColumnGapCharacters * metrics.averageCharWidth();
}

// The controls' fonts and the margins a label needs, looked up once for all of them: each look-up
// matches the font anew, and a label's margins read the face's own tables.
struct ControlLook {
    QFont control = controlFont();
    QFont button = buttonFont();
    QMargins labelMargins = windowsTextMargins(control);
};

QRect designRect(const ControlRow& entry) {
    return {entry.left, entry.top, entry.width, entry.height};
}

template <typename Widget>
Widget* placeControl(QWidget& window, WindowControls& controls, Control control) {
    const ControlRow& entry = rowOf(control);
    auto* widget = new Widget(&window);
    widget->setObjectName(fromUtf8(entry.name));
    if (entry.kind == ControlKind::Label) {
        widget->move(entry.left, entry.top);
    } else {
        widget->setGeometry(designRect(entry));
    }
    if (!entry.toolTip.empty()) {
        widget->setToolTip(fromUtf8(entry.toolTip));
    }
    widget->setEnabled(entry.enabled);
    // Hidden explicitly: a child of a window not yet shown would otherwise show with it.
    widget->setVisible(entry.visible);
    controls.placed.emplace_back(widget, &entry);
    return widget;
}

template <typename Button>
Button* createButton(QWidget& window, WindowControls& controls, const ControlLook& look,
                     Control control) {
    const ControlRow& entry = rowOf(control);
    auto* button = placeControl<Button>(window, controls, control);
    button->setText(fromUtf8(entry.text));
    button->setFont(entry.bold ? look.button : look.control);
    if (!entry.keys.empty()) {
        // Screen readers say the name, then the keys; the caption shows both.
        button->setAccessibleName(fromUtf8(captionWithoutKeys(entry)));
        button->setAccessibleDescription(fromUtf8(entry.keys));
    }
    return button;
}

QPushButton* createPushButton(QWidget& window, WindowControls& controls, const ControlLook& look,
                              Control control) {
    auto* button = createButton<QPushButton>(window, controls, look, control);
    // Enter presses the focused button, as on the platform the window was designed for.
    button->setAutoDefault(true);
    return button;
}

QLabel* createLabel(QWidget& window, WindowControls& controls, const ControlLook& look,
                    Control control) {
    auto* label = placeControl<QLabel>(window, controls, control);
    // Captions show file names, which may look like markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(fromUtf8(rowOf(control).text));
    label->setContentsMargins(look.labelMargins);
    label->adjustSize();
    if (rowOf(control).blue) {
        // The window is drawn in the button face colour (applyWindowLook).
        makeBlue(*label, window.palette().color(QPalette::Button));
    }
    return label;
}

// What both text areas share: read-only, browsable with the keyboard, Tab moving on, both scroll
// bars, the control font and a frame that shows the focus.
template <typename Memo>
Memo* placeMemo(QWidget& window, WindowControls& controls, const ControlLook& look,
                Control control) {
    auto* memo = placeControl<Memo>(window, controls, control);
    // Set, not inherited: a widget with a style sheet of its own takes the application font.
    memo->setFont(look.control);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    showFocusOnFrame(*memo);
    return memo;
}

// The density text never wraps (its lines are the file's lines), and its columns need room for
// their names.
LinesView* createDensityMemo(QWidget& window, WindowControls& controls, const ControlLook& look) {
    auto* memo = placeMemo<LinesView>(window, controls, look, Control::MemoDensity);
    memo->setLines(TextList{rowOf(Control::MemoDensity).text});
    memo->setTabStopDistance(densityTabStop(memo->font()));
    return memo;
}

QPlainTextEdit* createCalibrationMemo(QWidget& window, WindowControls& controls,
                                      const ControlLook& look) {
    auto* memo = placeMemo<QPlainTextEdit>(window, controls, look, Control::MemoCalibration);
    memo->setReadOnly(true);
    // Read-only, yet still browsable with the keyboard, and Tab moves on instead of indenting.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(rowOf(Control::MemoCalibration).wordWrap ? QPlainTextEdit::WidgetWidth
                                                                   : QPlainTextEdit::NoWrap);
    memo->setPlainText(fromUtf8(rowOf(Control::MemoCalibration).text));
    // A native edit control's tab stops, every eight average characters.
    memo->setTabStopDistance(kTabStopCharacters * QFontMetricsF(memo->font()).averageCharWidth());
    return memo;
}

void createButtons(QWidget& window, WindowControls& controls, const ControlLook& look) {
    controls.buttonCGATS_Open = createPushButton(window, controls, look, Control::buttonCGATS_Open);
    controls.buttonBuildQuendalCalibration =
        createPushButton(window, controls, look, Control::buttonBuildQuendalCalibration);
    controls.btnHelp = createPushButton(window, controls, look, Control::btnHelp);
    controls.btnMakeTargetChart =
        createPushButton(window, controls, look, Control::btnMakeTargetChart);
    controls.btnImportMeasurements =
        createPushButton(window, controls, look, Control::btnImportMeasurements);
    controls.btnSaveDensityFile =
        createPushButton(window, controls, look, Control::btnSaveDensityFile);
    controls.btnShowCurves = createPushButton(window, controls, look, Control::btnShowCurves);
    controls.cbAutoCorrect =
        createButton<QCheckBox>(window, controls, look, Control::cbAutoCorrect);
    controls.cbSmooth = createButton<QCheckBox>(window, controls, look, Control::cbSmooth);
}

void createLabels(QWidget& window, WindowControls& controls, const ControlLook& look) {
    controls.labelDensityFileName =
        createLabel(window, controls, look, Control::labelDensityFileName);
    controls.labelCalibrationFilename =
        createLabel(window, controls, look, Control::labelCalibrationFilename);
    controls.LabelNumberOFPatches =
        createLabel(window, controls, look, Control::LabelNumberOFPatches);
    controls.labelErrors = createLabel(window, controls, look, Control::labelErrors);
    controls.labelRealFileName = createLabel(window, controls, look, Control::labelRealFileName);
}

void createMemos(QWidget& window, WindowControls& controls, const ControlLook& look) {
    controls.MemoDensity = createDensityMemo(window, controls, look);
    controls.MemoCalibration = createCalibrationMemo(window, controls, look);
}

// Labels size themselves to their caption and may run under a button; the button stays on top,
// drawn whole and taking every click.
void keepButtonsAboveLabels(const WindowControls& controls) {
    for (QPushButton* button : controls.buttons()) {
        button->setAutoFillBackground(true);
        button->raise();
    }
}

void setTabOrder(QWidget& window) {
    QWidget* previous = nullptr;
    for (const Control control : kTabOrder) {
        QWidget* next = window.findChild<QWidget*>(fromUtf8(rowOf(control).name));
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

void showLines(LinesView& memo, const TextList& lines) {
    memo.setLines(lines);  // equal lines keep their place and selection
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

// Where a label stops being seen: at the window's right edge, or at a button beside it that
// covers the rest (the buttons stay above the labels).
int visibleRightOf(const QLabel& label, const WindowControls& controls) {
    int right = label.parentWidget()->width();
    for (const QPushButton* button : controls.buttons()) {
        const QRect place = button->geometry();
        const bool beside = place.top() <= label.geometry().bottom() &&
                            place.bottom() >= label.geometry().top() && place.left() > label.x();
        if (button->isVisible() && beside) {
            right = std::min(right, place.left());
        }
    }
    return right;
}

// A caption cut off by the window's right edge, or covered by a button, can still be read
// whole.
void showWholeCaptionWhenCut(QLabel& label, const WindowControls& controls) {
    const bool cut = label.x() + label.width() > visibleRightOf(label, controls);
    const QString toolTip = cut ? label.text() : QString();
    if (label.toolTip() != toolTip) {
        label.setToolTip(toolTip);
    }
}

void showCutCaptions(const WindowControls& controls) {
    for (QLabel* label : {controls.labelDensityFileName, controls.labelCalibrationFilename,
                          controls.LabelNumberOFPatches, controls.labelErrors}) {
        showWholeCaptionWhenCut(*label, controls);
    }
}

}  // namespace

std::vector<QPushButton*> WindowControls::buttons() const {
    return {buttonCGATS_Open,   buttonBuildQuendalCalibration, btnHelp,
            btnMakeTargetChart, btnImportMeasurements,         btnSaveDensityFile,
            btnShowCurves};
}

WindowControls createWindowControls(QWidget& window) {
    WindowControls controls;
    const ControlLook look;
    createButtons(window, controls, look);
    createLabels(window, controls, look);
    createMemos(window, controls, look);
    keepButtonsAboveLabels(controls);
    setTabOrder(window);
    return controls;
}

void anchorControls(const WindowControls& controls, QSize client) {
    const QSize designClient(kClientWidth, kClientHeight);
    for (const auto& [control, entry] : controls.placed) {
        const QRect geometry =
            anchoredGeometry(designRect(*entry), entry->anchors, designClient, client);
        if (entry->kind == ControlKind::Label) {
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
    controls.btnMakeTargetChart->setEnabled(state.makeChartEnabled);
    controls.btnSaveDensityFile->setEnabled(saveDensityEnabled(state));
    controls.cbAutoCorrect->setChecked(state.cbAutoCorrect);
    controls.cbSmooth->setChecked(state.cbSmooth);
    showCutCaptions(controls);
}

}  // namespace quendal::qt
