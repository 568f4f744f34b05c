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

    OpenDialogResult openDensityFileDialog(const DialogStart& start) override;
    SaveDialogResult saveCalibrationCurvesDialog(const DialogStart& start) override;
    void errorBox(const std::string& message, const std::string& reason) override;
    bool openAddress(const std::string& address) override;
    std::optional<bool> addressAnswers(const std::string& address) override;
    bool openLocalPage(const std::string& path) override;
    OpenDialogResult openMeasurementFileDialog(const DialogStart& start) override;
    SaveDialogResult saveDensityFileDialog(const DialogStart& start) override;
    OpenDialogResult openChartTemplateDialog(const DialogStart& start) override;
    ChartDialogResult targetChartDialog(const chart::ChartChoices& offered) override;
    SaveDialogResult saveTargetChartDialog(const DialogStart& start) override;
    bool runInBackground(std::function<void()> work) override;

    /// Where this platform's dialogs and boxes leave the event loop.
    const ModalSeams& seams() const { return seams_; }

    /// The application's default handler: shows what an escaped exception said.
    void unexpectedErrorBox(const std::string& message);

  private:
    /// Asks the desktop or runs a file dialog, started as `start` asks; the chosen path as the
    /// system's bytes, or an empty text when cancelled or when the window has no such dialog.
    std::string runForPath(LazyFileDialog& dialog, const DialogStart& start);
    /// As runForPath, with every file chosen where the dialog lets several be chosen.
    std::vector<std::string> runForPaths(LazyFileDialog& dialog, const DialogStart& start);
    /// Moves `dialog` to the folder of the file at hand, offering the start's name, when
    /// another file is at hand than when it last started; `offered` becomes what it offers.
    void startAt(QFileDialog& dialog, const DialogStart& start, std::string& offered);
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
    // What each dialog offers (chosen last, or started with), as bytes, which its text may lose.
    std::map<const QFileDialog*, std::string> offered_;
    std::map<const QFileDialog*, DialogStart> started_;  // the start each dialog was last given
};

}  // namespace quendal::qt
