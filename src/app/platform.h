#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_making.h"
#include "text/locale_settings.h"
#include "text/text_encoding.h"

namespace quendal {

struct OpenDialogResult {
    bool accepted = false;
    std::string path;
    int encodingIndex = 0;  // entry of the "Encoding:" selector
    /// Every file chosen where the dialog lets several be chosen (`path` is the first); may be
    /// empty when only `path` was.
    std::vector<std::string> paths;
};

struct SaveDialogResult {
    bool accepted = false;
    std::string path;
    /// The file type chosen where the dialog offers several (an index of its filters).
    std::size_t filterIndex = 0;
};

/// Where a file dialog starts: in the folder of the file the job is about, offering a name.
struct DialogStart {
    /// The file at hand (the density or measurement file held, or the one being imported); the
    /// dialog opens in its folder. Empty: where the dialog was left.
    std::string fileAtHand;
    /// The name a save dialog offers there; empty: the name chosen last (or the dialog's own).
    /// An open dialog given a name offers that file chosen.
    std::string name;

    bool operator==(const DialogStart&) const = default;
};

/// What the "Make Target Chart..." dialog chose: every choice but the chart's path.
struct ChartDialogResult {
    bool accepted = false;
    chart::ChartChoices choices;
};

/// What the window's handlers need of a window: its dialogs, its message box and the shell,
/// under the user's locale settings. The desktop windows (and tests) supply it; files and
/// numbers are the core's, never the window's.
class Platform {
  public:
    explicit Platform(LocaleSettings locale) : locale_(std::move(locale)) {}
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Each file dialog starts as `start` asks when it differs from the start it was last given
    // (another file is at hand); otherwise it offers what was chosen in it last.
    virtual OpenDialogResult openDensityFileDialog(const DialogStart& start) = 0;
    /// Offers the last chosen path again, initially "densitometry_calibrationCurves".
    virtual SaveDialogResult saveCalibrationCurvesDialog(const DialogStart& start) = 0;
    /// Modal; returns when the user has read the message. `reason` says why in the user's terms
    /// (file, line, field, or the system's reason); it is offered beside the message, never in
    /// it, and may be empty.
    virtual void errorBox(const std::string& message, const std::string& reason) = 0;
    /// Hands `address` to the desktop's web browser; false when none could take it.
    virtual bool openAddress(const std::string& address) = 0;
    /// Whether the host of `address` answers, asked off the window's thread for a few seconds at
    /// most: offline a browser would show only its own error page. None when the window was
    /// closed meanwhile.
    virtual std::optional<bool> addressAnswers(const std::string& address);
    /// The first page of the manual installed with the program; empty where it is not.
    virtual std::string manualPage();
    /// Opens the local page at `path` (of the manual) in the desktop's browser; false when none
    /// could take it. A front without a browser answers false.
    virtual bool openLocalPage(const std::string& path) {
        (void)path;
        return false;
    }

    /// The "Import Measurements..." dialog (measurement files: *.txt *.cgats *.it8 *.ti3, or
    /// all files), where several files may be chosen. A front without one answers "cancelled".
    virtual OpenDialogResult openMeasurementFileDialog(const DialogStart& start) {
        (void)start;
        return {};
    }
    /// The open dialog for the template of the chart a measurement file measured ("Chart
    /// templates (*.cgats)", or all files). A front without one answers "cancelled".
    virtual OpenDialogResult openChartTemplateDialog(const DialogStart& start) {
        (void)start;
        return {};
    }
    /// The "Save Density File..." dialog for a `.den.txt`. A front without one answers
    /// "cancelled".
    virtual SaveDialogResult saveDensityFileDialog(const DialogStart& start) {
        (void)start;
        return {};
    }
    /// The "Make Target Chart..." dialog: steps, instrument, paper and seed, offered as in
    /// `offered`. A front without one answers "cancelled".
    virtual ChartDialogResult targetChartDialog(const chart::ChartChoices& offered) {
        (void)offered;
        return {};
    }
    /// The save dialog for the chart, its filters those of kChartFileTypes. A front without one
    /// answers "cancelled".
    virtual SaveDialogResult saveTargetChartDialog(const DialogStart& start) {
        (void)start;
        return {};
    }

    /// Runs `work` on a thread of its own and returns once it is done; meanwhile the window
    /// repaints and can be closed, but takes no input. A file on a stalled mount hangs in open()
    /// or stat(), which nothing can tell beforehand, so every read of a file the user named goes
    /// through here. False when the window was closed first: the work is then abandoned, to end
    /// unseen if ever. So `work` owns everything it touches and throws nothing. Without a window
    /// of its own (tests, fuzzers) the work simply runs here.
    virtual bool runInBackground(std::function<void()> work) {
        work();
        return true;
    }

    const LocaleSettings& locale() const { return locale_; }

  private:
    LocaleSettings locale_;
};

}  // namespace quendal
