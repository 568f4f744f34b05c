#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/platform.h"
#include "qt/lazy_file_dialog.h"
#include "qt/modal_seams.h"

class QFileDialog;
class QWidget;

namespace quendal::qt {

/// How a window makes its file dialogs, each on its first use. A dialog without a maker answers
/// "cancelled".
struct FileDialogMakers {
    LazyFileDialog::Maker openDensityFile;
    LazyFileDialog::Maker saveCalibrationCurves;
    LazyFileDialog::Maker openMeasurementFile;
    LazyFileDialog::Maker saveDensityFile;
    LazyFileDialog::Maker openChartTemplate;
    LazyFileDialog::Maker saveTargetChart;
};

/// The handlers' surroundings on the desktop: the window's own file dialogs, its message boxes
/// and the shell. Before anything modal appears it asks the window to show the current state,
/// so a dialog or box always sits over what the handlers hold.
class QtPlatform : public Platform {
  public:
    QtPlatform(LocaleSettings locale, QWidget& owner, const FileDialogMakers& dialogs,
               ModalSeams seams, std::function<void()> beforeModal);

    OpenDialogResult openDensityFileDialog() override;
    SaveDialogResult saveCalibrationCurvesDialog() override;
    void errorBox(const std::string& message, const std::string& reason) override;
    bool openAddress(const std::string& address) override;
    OpenDialogResult openMeasurementFileDialog() override;
    SaveDialogResult saveDensityFileDialog() override;
    OpenDialogResult openChartTemplateDialog() override;
    ChartDialogResult targetChartDialog(const chart::ChartChoices& offered) override;
    SaveDialogResult saveTargetChartDialog() override;
    bool runInBackground(std::function<void()> work) override;

    /// Where this platform's dialogs and boxes leave the event loop.
    const ModalSeams& seams() const { return seams_; }

    /// The application's default handler: shows what an escaped exception said.
    void unexpectedErrorBox(const std::string& message);

  private:
    /// Asks the desktop or runs a file dialog; the chosen path as the system's bytes, or an
    /// empty text when cancelled or when the window has no such dialog.
    std::string runForPath(LazyFileDialog& dialog);
    /// As runForPath, with every file chosen where the dialog lets several be chosen.
    std::vector<std::string> runForPaths(LazyFileDialog& dialog);
    void runBox(QDialog& box);

    QWidget& owner_;
    LazyFileDialog openDialog_;
    LazyFileDialog saveDialog_;
    LazyFileDialog importDialog_;
    LazyFileDialog densitySaveDialog_;
    LazyFileDialog templateDialog_;
    LazyFileDialog chartSaveDialog_;
    ModalSeams seams_;
    std::function<void()> beforeModal_;
    std::map<const QFileDialog*, std::string>
        lastChosen_;  // bytes, which the dialogs' text may lose
};

}  // namespace quendal::qt
