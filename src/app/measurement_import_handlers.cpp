// The window's import of measurement files and the saving of the density text.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/background_read.h"
#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "import/chart_template.h"
#include "import/measurement_file_read.h"
#include "import/measurement_sniff.h"
#include "import/print_average.h"
#include "text/native_path.h"
#include "text/text_file.h"

namespace quendal {
namespace {

constexpr char kImportHint[] =
    "This looks like a measurement file (device values with their readings): \"Import "
    "Measurements...\" turns it into a density text.";

// The bytes of a file that may be a measurement file, or nothing when it cannot be read; its
// opening then says why. Only a regular file is opened: opening a named pipe on Windows takes
// its one instance, and its opening would then give that reason instead of its own.
std::optional<std::string> bytesIfReadable(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(nativePath(path), error)) {
        return std::nullopt;
    }
    Result<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::move(*bytes);
}

}  // namespace

void TfCalibrationCurves::importMeasurementsClick() {
    const DialogStart start{fileAtHand(), {}};
    resetForOpen();
    const OpenDialogResult choice = platform_.openMeasurementFileDialog(start);
    if (!choice.accepted) {
        return;
    }
    importMeasurementFiles(choice.paths.empty() ? std::vector{choice.path} : choice.paths);
}

void TfCalibrationCurves::importMeasurementFiles(const std::vector<std::string>& paths) {
    if (paths.size() == 1) {
        importMeasurementFile(paths.front());
    } else {
        importPrintFiles(paths);
    }
}

void TfCalibrationCurves::importMeasurementFile(const std::string& path) {
    const std::string name = shownFileName(path);
    ImportedMeasurements imported;
    try {
        const std::optional<std::string> bytes = readInBackground<std::string>(
            platform_, [path] { return readMeasurementFile(path, Blocking::Never); });
        if (!bytes) {
            return;  // the window was closed meanwhile
        }
        const std::optional<ImportOptions> options = importOptionsFor({*bytes}, path);
        if (!options) {
            return;
        }
        imported = importMeasurements(*bytes, *options, name);
    } catch (const std::runtime_error& error) {
        // MeasurementFileError names ink, patch or field; a read failure gives the system's say.
        showError(messages::kMeasurementFileError, error.what());
        state_.buildEnabled = false;
        return;
    }
    holdImport(std::move(imported), path, name);
}

void TfCalibrationCurves::importPrintFiles(const std::vector<std::string>& paths) {
    std::string names;
    ImportedMeasurements imported;
    try {
        const std::optional<std::vector<PrintFile>> prints = readInBackground<
            std::vector<PrintFile>>(platform_, [paths] {
            std::vector<PrintFile> read;
            for (const std::string& path : paths) {
                read.push_back({shownFileName(path), readMeasurementFile(path, Blocking::Never)});
            }
            return read;
        });
        if (!prints) {
            return;  // the window was closed meanwhile
        }
        for (const PrintFile& print : *prints) {
            names += (names.empty() ? "" : ", ") + print.name;
        }
        std::vector<std::string_view> bytes;
        for (const PrintFile& print : *prints) {
            bytes.push_back(print.bytes);
        }
        const std::optional<ImportOptions> options = importOptionsFor(bytes, paths.front());
        if (!options) {
            return;
        }
        imported = importAveraged(*prints, *options);
    } catch (const std::runtime_error& error) {
        // A print's error names its file; a read failure gives the system's say.
        showError(messages::kMeasurementFileError, error.what());
        state_.buildEnabled = false;
        return;
    }
    holdImport(std::move(imported), paths.front(), names);
}

void TfCalibrationCurves::holdImport(ImportedMeasurements imported, const std::string& path,
                                     const std::string& name) {
    state_.MemoDensity = std::move(imported.densityText);
    state_.labelRealFileName = fullPath(path);
    state_.labelDensityFileName = name;
    state_.MemoCalibration = importSummaryLines(imported.summary, name);
    state_.importedLevels = std::move(imported.measuredLevels);
    if (findNumberOfPatches() > 0) {
        state_.buildEnabled = true;
    }
}

std::optional<ImportOptions> TfCalibrationCurves::importOptionsFor(
    const std::vector<std::string_view>& bytes, const std::string& firstPath) {
    ImportOptions options = state_.importOptions;
    if (std::ranges::none_of(bytes, needsChartTemplate)) {
        return options;
    }
    const OpenDialogResult choice = platform_.openChartTemplateDialog({fullPath(firstPath), {}});
    if (!choice.accepted) {
        return std::nullopt;
    }
    const std::string path = choice.path;
    const std::optional<std::string> templateBytes = readInBackground<std::string>(
        platform_, [path] { return readMeasurementFile(path, Blocking::Never); });
    if (!templateBytes) {
        return std::nullopt;  // the window was closed meanwhile
    }
    options.chartTemplate = readChartTemplate(*templateBytes, shownFileName(path));
    return options;
}

std::optional<std::string> TfCalibrationCurves::firstNotMeasurements(
    const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!importAvailable()) {
            return path;
        }
        const std::optional<std::string> bytes = bytesIfReadable(path);
        if (!bytes || !looksLikeMeasurementFile(*bytes)) {
            return path;
        }
    }
    return std::nullopt;
}

void TfCalibrationCurves::refuseDrop(const std::optional<std::string>& folder,
                                     const std::string& notMeasurements) {
    std::string reason;
    if (folder) {
        reason = "\"" + shownFileName(*folder) + "\" is a folder: drop a density file, or " +
                 "measurement files.";
    } else if (!importAvailable()) {
        reason = "Only one density file opens at a time.";
    } else {
        reason = "\"" + shownFileName(notMeasurements) +
                 "\" is no measurement file: a density file is dropped alone; measurement files "
                 "dropped together are imported as prints of one chart.";
    }
    showError(messages::kDroppedFilesError, reason);
}

std::string TfCalibrationCurves::importHintOf(std::string_view bytes) {
    return importAvailable() && looksLikeMeasurementFile(bytes) ? kImportHint : "";
}

void TfCalibrationCurves::saveDensityFileClick() {
    if (state_.labelDensityFileName.empty()) {
        showError(messages::kDensityFileNotSelected);
        return;
    }
    const std::string held = fileAtHand();
    const SaveDialogResult choice =
        platform_.saveDensityFileDialog({held, densityFileNameFor(held)});
    if (!choice.accepted) {
        return;
    }
    const Result<void> saved =
        writeFileReplacing(choice.path, textFileBytes(state_.MemoDensity, platform_.locale()));
    if (!saved) {
        showError(messages::kDensityFileSaveError, saved.problem().reason());
    }
}

}  // namespace quendal
