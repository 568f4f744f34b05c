// The window's import of measurement files and the saving of the density text.
#include <optional>
#include <stdexcept>
#include <string>

#include "app/background_read.h"
#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "text/file_error.h"
#include "text/text_file.h"

namespace quendal {

void TfCalibrationCurves::importMeasurementsClick() {
    resetForOpen();
    const OpenDialogResult choice = platform_.openMeasurementFileDialog();
    if (!choice.accepted) {
        return;
    }
    importMeasurementFile(choice.path);
}

void TfCalibrationCurves::importMeasurementFile(const std::string& path) {
    ImportedMeasurements imported;
    try {
        const std::optional<std::string> bytes = readInBackground<std::string>(platform_, [path] {
            if (!fileExists(path)) {
                throw std::runtime_error("no file at \"" + path + "\"");
            }
            return readFileBytes(path);
        });
        if (!bytes) {
            return;  // the window was closed meanwhile
        }
        imported = importMeasurements(*bytes, state_.importOptions);
    } catch (const std::runtime_error& error) {
        // MeasurementFileError names ink, patch or field; a read failure gives the system's say.
        showError(messages::kMeasurementFileError, error.what());
        state_.buildEnabled = false;
        return;
    }
    const std::string name = shownFileName(path);
    state_.MemoDensity = std::move(imported.densityText);
    state_.labelRealFileName = fullPath(path);
    state_.labelDensityFileName = name;
    state_.MemoCalibration = importSummaryLines(imported.summary, name);
    state_.importedLevels = std::move(imported.measuredLevels);
    if (findNumberOfPatches() > 0) {
        state_.buildEnabled = true;
    }
}

void TfCalibrationCurves::saveDensityFileClick() {
    if (state_.labelDensityFileName.empty()) {
        showError(messages::kDensityFileNotSelected);
        return;
    }
    const SaveDialogResult choice = platform_.saveDensityFileDialog();
    if (!choice.accepted) {
        return;
    }
    try {
        writeFileReplacing(choice.path, textFileBytes(state_.MemoDensity, platform_.locale()));
    } catch (const std::runtime_error& error) {
        showError(messages::kDensityFileSaveError, error.what());
    }
}

}  // namespace quendal
