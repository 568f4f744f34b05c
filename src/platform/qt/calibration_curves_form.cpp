#include "platform/qt/calibration_curves_form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>
#include <exception>

#include "app/messages.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_look.h"

namespace quendal::qt {

TfCalibrationCurves::TfCalibrationCurves(LocaleSettings locale, ModalSeams seams, QWidget* parent)
    : QWidget(parent),
      controls_(createWindowControls(*this)),
      platform_(std::move(locale), *this, *controls_.dlgOpenDensity_File,
                *controls_.dlgSaveCalibrationCurves, std::move(seams), [this] { showState(); }),
      handlers_(platform_) {
    setWindowTitle(fromUtf8(kWindowCaption));
    applyWindowLook(*this);
    resize(kClientWidth, kClientHeight);
    move(kWindowLeft, kWindowTop);
    connectEvents();
    handle(&quendal::TfCalibrationCurves::FormCreate);
}

void TfCalibrationCurves::connectEvents() {
    connect(controls_.buttonCGATS_Open, &QPushButton::clicked, this,
            [this] { handle(&quendal::TfCalibrationCurves::buttonCGATS_OpenClick); });
    connect(controls_.buttonBuildQuendalCalibration, &QPushButton::clicked, this,
            [this] { handle(&quendal::TfCalibrationCurves::buttonBuildQuendalCalibrationClick); });
    connect(controls_.btnHelp, &QPushButton::clicked, this,
            [this] { handle(&quendal::TfCalibrationCurves::btnHelpClick); });
    // The box is hidden, but should it ever be shown the handlers must see what it shows.
    connect(controls_.cbAutoCorrect, &QCheckBox::toggled, this,
            [this](bool checked) { handlers_.state().cbAutoCorrect = checked; });
}

template <typename Action>
void TfCalibrationCurves::guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        platform_.unexpectedErrorBox(messages::unexpectedErrorText(error.what()));
    }
    showState();
}

void TfCalibrationCurves::handle(Handler handler) {
    guarded([this, handler] { (handlers_.*handler)(); });
}

bool TfCalibrationCurves::openFiles(const std::vector<std::string>& paths) {
    // A refusal never throws, so a file that fails to load still counts as taken.
    bool taken = true;
    guarded([&] { taken = handlers_.FormDropFiles(paths); });
    return taken;
}

void TfCalibrationCurves::showState() {
    showWindowState(controls_, handlers_.state());
}

void TfCalibrationCurves::resizeEvent(QResizeEvent* event) {
    anchorControls(controls_, event->size());
    QWidget::resizeEvent(event);
}

}  // namespace quendal::qt
