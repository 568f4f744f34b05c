#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>

#include "app/platform.h"
#include "qt/modal_seams.h"

class QFileDialog;
class QWidget;

namespace quendal::qt {

/// The handlers' surroundings on the desktop: the window's own file dialogs, its message boxes
/// and the shell. Before anything modal appears it asks the window to show the current state,
/// so a dialog or box always sits over what the handlers hold.
class QtPlatform : public Platform {
  public:
    QtPlatform(LocaleSettings locale, QWidget& owner, QFileDialog& openDialog,
               QFileDialog& saveDialog, ModalSeams seams, std::function<void()> beforeModal);

    OpenDialogResult openDensityFileDialog() override;
    SaveDialogResult saveCalibrationCurvesDialog() override;
    void errorBox(const std::string& message, const std::string& reason) override;
    void openAddress(const std::string& address) override;
    OpenDialogResult openMeasurementFileDialog() override;
    SaveDialogResult saveDensityFileDialog() override;

    /// The import's dialogs; until they are given both answer "cancelled".
    void useImportDialogs(QFileDialog& importDialog, QFileDialog& densitySaveDialog);

    /// Where this platform's dialogs and boxes leave the event loop.
    const ModalSeams& seams() const { return seams_; }

    /// The application's default handler: shows what an escaped exception said.
    void unexpectedErrorBox(const std::string& message);

  private:
    /// Asks the desktop or runs a file dialog; the chosen path as the system's bytes, or an
    /// empty text when cancelled.
    std::string runForPath(QFileDialog& dialog);
    void runBox(QDialog& box);

    QWidget& owner_;
    QFileDialog& openDialog_;
    QFileDialog& saveDialog_;
    QFileDialog* importDialog_ = nullptr;
    QFileDialog* densitySaveDialog_ = nullptr;
    ModalSeams seams_;
    std::function<void()> beforeModal_;
    std::map<const QFileDialog*, std::string>
        lastChosen_;  // bytes, which the dialogs' text may lose
};

}  // namespace quendal::qt
