#include "qt/calibration_curves_form.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPlainTextEdit>

#include <QPushButton>
#include <QResizeEvent>
#include "qt/lines_view.h"

#include "qt/accessibility.h"
#include "qt/curves_window.h"
#include "qt/file_dialogs.h"
#include "qt/file_drops.h"
#include "qt/import_actions.h"
#include "qt/qt_text.h"
#include "qt/show_curves_action.h"
#include "qt/target_chart_dialog.h"
#include "qt/window_keys.h"
#include "qt/window_look.h"

namespace quendal::qt {
namespace {

// Each dialog is made on its first use; see LazyFileDialog.
FileDialogMakers fileDialogMakers() {
    return {createOpenDensityFileDialog,    createSaveCalibrationCurvesDialog,
            createImportMeasurementsDialog, createSaveDensityFileDialog,
            createChartTemplateDialog,      createSaveTargetChartDialog};
}

// The window's colours and font come first, so that its controls take them as they are made
// rather than laying their texts out again.
QWidget& withWindowLook(QWidget& window) {
    applyWindowLook(window);
    return window;
}

// The no-entry cursor shows over the window for anything but local files.
void takeOnlyFiles(QDropEvent& event) {
    if (droppedFiles(*event.mimeData())) {
        event.acceptProposedAction();
    } else {
        event.ignore();
    }
}

}  // namespace

TfCalibrationCurves::TfCalibrationCurves(LocaleSettings locale, ModalSeams seams, QWidget* parent)
    : QWidget(parent),
      controls_(createWindowControls(withWindowLook(*this))),
      platform_(std::move(locale), *this, fileDialogMakers(), std::move(seams),
                [this] { showState(); }),
      handlers_(platform_) {
    reportWindowsAsFrames();
    setWindowTitle(fromUtf8(kWindowCaption));
    setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);
    resize(kClientWidth, kClientHeight);
    move(kWindowLeft, kWindowTop);
    showFocusFromTheStart();
    connectEvents();
    offerCurves();
    offerImport();
    pressActionsWithButtons();
    offerKeys();
    describeForScreenReaders(controls_);
    handle(&quendal::TfCalibrationCurves::FormCreate);
}

void TfCalibrationCurves::connectEvents() {
    connect(controls_.buttonCGATS_Open, &QPushButton::clicked, this,
            [this] { handle(&quendal::TfCalibrationCurves::buttonCGATS_OpenClick); });
    connect(controls_.buttonBuildQuendalCalibration, &QPushButton::clicked, this,
            [this] { handle(&quendal::TfCalibrationCurves::buttonBuildQuendalCalibrationClick); });
    connect(controls_.btnHelp, &QPushButton::clicked, this,
            [this] { handle(&quendal::TfCalibrationCurves::btnHelpClick); });
    connect(controls_.btnMakeTargetChart, &QPushButton::clicked, this,
            [this] { handle(&quendal::TfCalibrationCurves::makeTargetChartClick); });
    // The box is hidden, but should it ever be shown the handlers must see what it shows.
    connect(controls_.cbAutoCorrect, &QCheckBox::toggled, this,
            [this](bool checked) { handlers_.state().cbAutoCorrect = checked; });
    connect(controls_.cbSmooth, &QCheckBox::toggled, this,
            [this](bool checked) { handlers_.state().cbSmooth = checked; });
}

void TfCalibrationCurves::pressActionsWithButtons() {
    // The buttons and the keys and menus reach the same actions.
    for (const auto& [button, action] :
         {std::pair{controls_.btnImportMeasurements, importMeasurementsAction_},
          std::pair{controls_.btnSaveDensityFile, saveDensityFileAction_},
          std::pair{controls_.btnShowCurves, showCurvesAction_}}) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    }
}

void TfCalibrationCurves::showFocusFromTheStart() {
    // Qt draws the focus frame only once Tab has been pressed; the user should see from the
    // start which button Enter presses.
    controls_.buttonCGATS_Open->setFocus(Qt::OtherFocusReason);
}

void TfCalibrationCurves::showEvent(QShowEvent* event) {
    // Set once shown: showing the window clears it again.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

void TfCalibrationCurves::offerCurves() {
    showCurvesAction_ = createShowCurvesAction(*this);
    connect(showCurvesAction_, &QAction::triggered, this, [this] { showCurves(); });
    for (QAbstractScrollArea* memo : memos()) {
        // Read-only text takes no drops; a file dropped on it goes to the window instead.
        memo->setAcceptDrops(false);
        memo->viewport()->setAcceptDrops(false);
    }
    setAcceptDrops(true);
}

void TfCalibrationCurves::offerImport() {
    importMeasurementsAction_ = createImportMeasurementsAction(*this);
    saveDensityFileAction_ = createSaveDensityFileAction(*this);
    connect(importMeasurementsAction_, &QAction::triggered, this,
            [this] { handle(&quendal::TfCalibrationCurves::importMeasurementsClick); });
    connect(saveDensityFileAction_, &QAction::triggered, this,
            [this] { handle(&quendal::TfCalibrationCurves::saveDensityFileClick); });
    // The import's entries, then Show Curves.
    offerInContextMenu(*controls_.MemoDensity,
                       {importMeasurementsAction_, saveDensityFileAction_, showCurvesAction_});
    offerInContextMenu(*controls_.MemoCalibration, {importMeasurementsAction_, showCurvesAction_});
}

void TfCalibrationCurves::offerKeys() {
    pressOnKeys(*controls_.buttonCGATS_Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    pressOnKeys(*controls_.buttonBuildQuendalCalibration, QKeySequence(Qt::CTRL | Qt::Key_B));
    // F1 is the manual installed with the program first, the help page after it; the Help
    // button the other way round.
    runOnKeys(*this, QKeySequence(Qt::Key_F1), "btnHelpKeys",
              [this] { handle(&quendal::TfCalibrationCurves::helpKeyPress); });
    for (QAbstractScrollArea* memo : memos()) {
        openContextMenuOnShiftF10(*memo);
    }
}

std::array<QAbstractScrollArea*, 2> TfCalibrationCurves::memos() const {
    return {controls_.MemoDensity, controls_.MemoCalibration};
}

void TfCalibrationCurves::showCurves() {
    if (curvesWindow_ == nullptr) {
        curvesWindow_ = new CurvesWindow(*this, platform_.locale(), platform_.seams());
        curvesWindow_->showCurves(state());
    }
    // A minimised window comes back as it was left, not merely marked as shown.
    curvesWindow_->setWindowState(curvesWindow_->windowState() & ~Qt::WindowMinimized);
    curvesWindow_->show();
    curvesWindow_->raise();
    curvesWindow_->activateWindow();
}

void TfCalibrationCurves::handle(Handler handler) {
    runHandler(*this, [this, handler] { (handlers_.*handler)(); });
}

bool TfCalibrationCurves::openFiles(const std::vector<std::string>& paths) {
    // A refusal never throws, so a file that fails to load still counts as taken.
    bool taken = true;
    runHandler(*this, [&] { taken = handlers_.FormDropFiles(paths); });
    return taken;
}

void TfCalibrationCurves::openNamedFiles(const std::vector<std::string>& paths) {
    runHandler(*this, [&] { handlers_.openNamedFiles(paths); });
}

void TfCalibrationCurves::unexpectedErrorBox(const std::string& message) {
    platform_.unexpectedErrorBox(message);
}

void TfCalibrationCurves::showState() {
    showWindowState(controls_, handlers_.state());
    // Its keys do nothing while its button is disabled, as a click could not.
    saveDensityFileAction_->setEnabled(saveDensityEnabled(handlers_.state()));
    if (curvesWindow_ != nullptr) {
        curvesWindow_->showCurves(handlers_.state());
    }
}

void TfCalibrationCurves::dragEnterEvent(QDragEnterEvent* event) {
    takeOnlyFiles(*event);
}

void TfCalibrationCurves::dragMoveEvent(QDragMoveEvent* event) {
    takeOnlyFiles(*event);
}

void TfCalibrationCurves::dropEvent(QDropEvent* event) {
    std::optional<std::vector<std::string>> paths = droppedFiles(*event->mimeData());
    if (!paths) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has returned: the program the files came from waits for it, and the
    // open may show an error box.
    QMetaObject::invokeMethod(
        this, [this, files = std::move(*paths)] { openFiles(files); }, Qt::QueuedConnection);
}

void TfCalibrationCurves::resizeEvent(QResizeEvent* event) {
    anchorControls(controls_, event->size());
    QWidget::resizeEvent(event);
}

}  // namespace quendal::qt
