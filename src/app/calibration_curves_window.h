#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "app/window_state.h"
#include "curves/ink_densities.h"
#include "input/problem.h"

namespace quendal {

/// The absolute, normalised form of `path` (itself when it cannot be made absolute).
std::string fullPath(const std::string& path);

/// How the window names the file at `path`: its name without the folder.
std::string shownFileName(const std::string& path);

/// The name "Save Density File..." offers for the density text read from `path`: a density
/// file's own name, any other file's with its extension replaced by ".den.txt" ("print.txt"
/// gives "print.den.txt").
std::string densityFileNameFor(const std::string& path);

/// The main window's behaviour: its event handlers and the methods behind them. Each calls the
/// core's plain functions and turns a problem into the error boxes and window state the user
/// sees; it reaches dialogs, message box and shell only through the platform, so both desktop
/// windows and the tests drive the same handlers. An exception that leaves a handler is the
/// front's to show, as the application's default handler.
class TfCalibrationCurves {
  public:
    explicit TfCalibrationCurves(Platform& platform) : platform_(platform) {}

    const WindowState& state() const { return state_; }
    WindowState& state() { return state_; }

    // Event handlers
    void FormCreate();
    void buttonCGATS_OpenClick();
    void buttonBuildQuendalCalibrationClick();
    /// Opens the help page in the web browser where its host answers, else the manual installed
    /// with the program; where neither opens, an error box gives the address to copy.
    void btnHelpClick();
    /// F1: the manual installed with the program, else the help page; the same box where
    /// neither opens.
    void helpKeyPress();
    /// Opens a file dropped on the window as "Open Density File" opens the file chosen in its
    /// dialog; measurement files (one, or several prints) are imported as "Import
    /// Measurements..." imports them. Other drops of several files, or a folder, are refused
    /// with a box saying why, leaving the window as it was; returns whether the drop was taken.
    bool FormDropFiles(const std::vector<std::string>& paths);
    /// Opens the file named when the program starts (`quendal-linearization FILE`) as "Open
    /// Density File" opens the file chosen in its dialog: a folder, a missing or an unreadable
    /// file fails with the same box and reason. A measurement file is imported, as when dropped;
    /// several files named are taken as a drop of them.
    void openNamedFiles(const std::vector<std::string>& paths);
    /// "Import Measurements...": turns the chosen measurement file into a density text that the
    /// window then holds as if that density file had been opened, and shows a summary of the
    /// import in the calibration text. Several files chosen are prints of one chart, imported
    /// as one (median per patch); the summary lists the patches that spread between them.
    void importMeasurementsClick();
    /// "Save Density File...": saves the density text (imported or opened) as a density file.
    void saveDensityFileClick();
    /// "Make Target Chart...": asks for the chart's choices, then where to save it, and writes
    /// the chart and its template beside it as the converter's --make-chart does; the summary
    /// says where both went.
    void makeTargetChartClick();

    /// The patch count of the loaded density text, or 0 after telling the user why not.
    std::int32_t findNumberOfPatches();
    /// Fills the four lists from the data rows and auto-corrects them; on a bad row tells the
    /// user (the row's box, then the short ramp's), disables the build button and returns false.
    /// When `asMeasured` is given it receives the lists as read, before any auto-correction.
    bool buildColorDensity(DensityList& cyanArray, DensityList& magentaArray,
                           DensityList& yellowArray, DensityList& blackArray,
                           InkDensities* asMeasured = nullptr);
    /// Makes one ramp rise when Auto Correct is checked, and says so in the corrections label.
    void autoCorrectDensity(DensityList& densityArray);
    /// Shows `list` in the calibration text, or adds "No Data" to it when there is none.
    void displayPressCurvesFile(const TextList* list);
    /// Shows `list` in the calibration text, taking its lines rather than copying them.
    void displayPressCurvesFile(TextList&& list);

  private:
    void showError(std::string_view firstLine, std::string_view reason = {});
    /// The box for help that nothing opened: the address to copy, and the manual's page where
    /// it is installed.
    void showHelpNotOpened(const std::string& manual);
    /// Shows the problem's boxes, naming the density file, and sets the build button as it says.
    void showProblem(const Problem& problem);
    void resetForOpen();
    /// The file the window holds, opened or imported; empty when none. Its folder is where the
    /// file dialogs start.
    std::string fileAtHand() const;
    void loadDensityFile(const std::string& path);
    void importMeasurementFiles(const std::vector<std::string>& paths);
    void importMeasurementFile(const std::string& path);
    void importPrintFiles(const std::vector<std::string>& paths);
    void holdImport(ImportedMeasurements imported, const std::string& path,
                    const std::string& name);
    /// The import's options for files of these `bytes`, the first at `firstPath`: with the
    /// chart's template, asked for (its dialog starting beside that file),
    /// when one of them names its patches without device values. Nothing when the user cancels
    /// (or the window closes); the problem when the template cannot be read.
    std::optional<Result<ImportOptions>> importOptionsFor(
        const std::vector<std::string_view>& bytes, const std::string& firstPath);
    /// Resets the window as an open does, then shows "Measurement file error." with the
    /// problem's reason after `name`; the build is disabled.
    void showMeasurementProblem(const Problem& problem, std::string_view name);
    /// The first of `paths` that is no measurement file this build can import; none when all
    /// are.
    static std::optional<std::string> firstNotMeasurements(const std::vector<std::string>& paths);
    /// Tells why a drop of several files, or of `folder`, was refused.
    void refuseDrop(const std::optional<std::string>& folder, const std::string& notMeasurements);
    /// What the reason of an error box about a file of these `bytes` adds when they look like a
    /// measurement file: how to import it. Empty otherwise.
    static std::string importHintOf(std::string_view bytes);
    void setBuiltCurves(std::optional<BuiltCurves> curves);
    /// Adds to the calibration text how the build will read the file, where it reads it
    /// otherwise than plainly (decimal commas, ramps of other lengths or order).
    void showReadingNotes();

    Platform& platform_;
    WindowState state_;
    std::string reasonHint_;  // added to the reasons of the boxes while a file is opened
};

}  // namespace quendal
