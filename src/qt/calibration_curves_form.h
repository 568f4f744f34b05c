#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "app/calibration_curves_window.h"
#include "app/run_handler.h"
#include "qt/modal_seams.h"
#include "qt/qt_platform.h"
#include "qt/window_controls.h"
#include "text/locale_settings.h"

class QAbstractScrollArea;
class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QResizeEvent;
class QShowEvent;

namespace quendal::qt {

class CurvesWindow;

/// The main window on the desktop. Its behaviour is the core's TfCalibrationCurves; this class
/// only lays out the controls, forwards their clicks to the handlers and shows the window state
/// the handlers hold, after every handler and before every modal dialog or box.
class TfCalibrationCurves : public QWidget, private WindowFront {
    Q_OBJECT

  public:
    explicit TfCalibrationCurves(LocaleSettings locale, ModalSeams seams = {},
                                 QWidget* parent = nullptr);

    /// What the handlers hold; the controls always show this.
    const WindowState& state() const { return handlers_.state(); }

    /// Opens files dropped on the window, or named when the program starts: one density file, or
    /// measurement files imported together; false when refused (the box has said why).
    bool openFiles(const std::vector<std::string>& paths);
    /// Opens the files named on the command line: one as the open dialog's choice (a folder or
    /// an unreadable file fails with its box), a measurement file or several as a drop.
    void openNamedFiles(const std::vector<std::string>& paths);

    /// Shows the Curves window, creating it the first time, over the main window; a minimised
    /// one is restored, raised and activated.
    void showCurves();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    using Handler = void (quendal::TfCalibrationCurves::*)();

    /// Runs one handler through runHandler, as every front does.
    void handle(Handler handler);
    void showState() override;
    void unexpectedErrorBox(const std::string& message) override;
    void connectEvents();
    void offerCurves();
    void offerImport();
    /// The buttons of the import, the density text's saving and the Curves window trigger the
    /// actions their keys and the text areas' menus trigger.
    void pressActionsWithButtons();
    /// Ctrl+O, Ctrl+B and F1 press their buttons; Shift+F10 opens a text area's menu.
    void offerKeys();
    void showFocusFromTheStart();
    /// The two text areas, density text first.
    std::array<QAbstractScrollArea*, 2> memos() const;

    WindowControls controls_;
    QtPlatform platform_;
    quendal::TfCalibrationCurves handlers_;
    QAction* showCurvesAction_ = nullptr;
    QAction* importMeasurementsAction_ = nullptr;
    QAction* saveDensityFileAction_ = nullptr;
    QPointer<CurvesWindow> curvesWindow_;  // none until first shown; the window owns it
};

}  // namespace quendal::qt
