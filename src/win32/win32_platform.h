#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "app/curves_platform.h"
#include "app/platform.h"

namespace quendal::win32 {

/// The platform port over Win32: the common open and save dialogs, the message box and the
/// shell. Both dialogs offer the path chosen last; the open dialog keeps the encoding chosen
/// last. Paths reach the handlers in UTF-8, whatever the ANSI code page.
class Win32Platform : public Platform {
  public:
    explicit Win32Platform(LocaleSettings locale);

    /// The window the dialogs and boxes belong to.
    void setOwner(HWND owner) { owner_ = owner; }
    HWND owner() const { return owner_; }

    OpenDialogResult openDensityFileDialog(const DialogStart& start) override;
    /// The same dialog under a caption of its own (empty: the system's).
    /// With `earlierRuns`, "Compare With...": what a lab keeps of an earlier run first (density,
    /// calibration curves and measurement files), then each kind, then all files.
    OpenDialogResult openDensityFileDialog(const wchar_t* title, bool earlierRuns = false);
    SaveDialogResult saveCalibrationCurvesDialog(const DialogStart& start) override;
    void errorBox(const std::string& message, const std::string& reason) override;
    bool openAddress(const std::string& address) override;
    bool openLocalPage(const std::string& path) override;
    bool runInBackground(std::function<void()> work) override;

    // win32_dialogs.cpp
    // The dialogs start where they were left: the file at hand is not used here yet.
    OpenDialogResult openMeasurementFileDialog(const DialogStart& start) override;
    OpenDialogResult openChartTemplateDialog(const DialogStart& start) override;
    SaveDialogResult saveDensityFileDialog(const DialogStart& start) override;
    ChartDialogResult targetChartDialog(const chart::ChartChoices& offered) override;
    SaveDialogResult saveTargetChartDialog(const DialogStart& start) override;
    /// The Curves window's export: where to write the page, `offered` offered as a file of
    /// `type`, the file types `types` to choose from; nothing when cancelled.
    std::optional<ExportChoice> exportPageDialog(const std::string& offered, PageFormat type,
                                                 std::span<const PageFormat> types);

    /// The application's default handler: what an escaped exception said, in a stop box.
    void unexpectedErrorBox(const std::string& message);

    /// The open dialog's hook keeps the encoding choice here.
    void keepEncodingChoice(int index) { encodingIndex_ = index; }
    int encodingChoice() const { return encodingIndex_; }

  private:
    HWND owner_ = nullptr;
    std::wstring openPath_;
    std::wstring savePath_;  // initially the default curves file name
    int encodingIndex_ = 0;
};

}  // namespace quendal::win32
