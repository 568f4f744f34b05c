#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/platform.h"

namespace quendal::test {

/// A platform whose dialogs answer from queues the test fills, and which records every error
/// box and opened address. Files and numbers go through the real services.
class FakePlatform : public Platform {
  public:
    explicit FakePlatform(LocaleSettings locale = {});

    OpenDialogResult openDensityFileDialog(const DialogStart& start) override;
    SaveDialogResult saveCalibrationCurvesDialog(const DialogStart& start) override;
    void errorBox(const std::string& message, const std::string& reason) override;
    /// Records the address; answers `addressesOpen`.
    bool openAddress(const std::string& address) override;
    /// Records the address asked about; answers `addressesAnswer`, never reaching a network.
    std::optional<bool> addressAnswers(const std::string& address) override;
    /// `manual`: empty, as though none were installed, unless the test names one.
    std::string manualPage() override;
    /// Records the page; answers `addressesOpen`.
    bool openLocalPage(const std::string& path) override;
    OpenDialogResult openMeasurementFileDialog(const DialogStart& start) override;
    SaveDialogResult saveDensityFileDialog(const DialogStart& start) override;
    OpenDialogResult openChartTemplateDialog(const DialogStart& start) override;
    ChartDialogResult targetChartDialog(const chart::ChartChoices& offered) override;
    SaveDialogResult saveTargetChartDialog(const DialogStart& start) override;
    /// Counts the run; with `closeDuringBackgroundWork` set the work is left unrun and the
    /// window counts as closed meanwhile, as when a read hangs and the user closes the window.
    bool runInBackground(std::function<void()> work) override;

    /// Queue answers; an empty queue answers "cancelled".
    void willOpen(const std::string& path, int encodingIndex = 0);
    void willSave(const std::string& path);
    void willCancelOpen();
    void willCancelSave();
    void willImport(const std::string& path);
    /// Several files chosen in the import dialog at once.
    void willImportPrints(const std::vector<std::string>& paths);
    void willSaveDensity(const std::string& path);
    /// The chart template chosen when asked for one.
    void willChooseTemplate(const std::string& path);
    /// The chart dialog's answer: `choices` (its path is not asked there), or cancelled.
    void willChooseChart(const chart::ChartChoices& choices);
    void willCancelChart();
    /// The chart's save dialog: `path`, chosen with the filter at `filterIndex`.
    void willSaveChart(const std::string& path, std::size_t filterIndex = 0);

    /// First lines of the error boxes shown so far.
    std::vector<std::string> errorFirstLines() const;

    std::vector<std::string> errorBoxes;
    std::vector<std::string> errorReasons;  // one per box, empty where none was given
    std::vector<std::string> openedAddresses;
    bool addressesOpen = true;
    std::vector<std::string> askedAddresses;  // whose host was asked whether it answers
    bool addressesAnswer = true;
    std::string manual;                        // what manualPage answers
    std::vector<std::string> openedPages;      // local pages handed to the browser
    std::vector<DialogStart> starts;           // what each file dialog was asked to start with
    std::vector<std::size_t> boxesBeforeSave;  // boxes shown when each curves save dialog opened
    int openDialogs = 0;
    int saveDialogs = 0;
    int importDialogs = 0;
    int densitySaveDialogs = 0;
    int templateDialogs = 0;
    std::vector<chart::ChartChoices> chartOffers;  // what each chart dialog was offered
    int chartSaveDialogs = 0;
    int backgroundRuns = 0;
    bool closeDuringBackgroundWork = false;

  private:
    std::deque<OpenDialogResult> openAnswers_;
    std::deque<SaveDialogResult> saveAnswers_;
    std::deque<OpenDialogResult> importAnswers_;
    std::deque<SaveDialogResult> densitySaveAnswers_;
    std::deque<OpenDialogResult> templateAnswers_;
    std::deque<ChartDialogResult> chartAnswers_;
    std::deque<SaveDialogResult> chartSaveAnswers_;
};

}  // namespace quendal::test
