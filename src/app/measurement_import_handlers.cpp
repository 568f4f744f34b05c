// The window's import of measurement files and the saving of the density text.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/background_read.h"
#include "app/calibration_curves_window.h"
#include "app/earlier_files.h"
#include "app/messages.h"
#include "chart/chart_making.h"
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

// Unlike the open dialog, a cancelled import (or template) dialog leaves the window as it was:
// it is reset only once there is an import to hold, or to say why there is none.
void TfCalibrationCurves::importMeasurementsClick() {
    const OpenDialogResult choice = platform_.openMeasurementFileDialog({fileAtHand(), {}});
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
    const std::optional<Result<std::string>> bytes = readInBackground<Result<std::string>>(
        platform_, [path] { return readMeasurementFile(path, Blocking::Never); });
    if (!bytes) {
        return;  // the window was closed meanwhile
    }
    if (!*bytes) {
        showMeasurementProblem(bytes->problem(), name);
        return;
    }
    const std::optional<Result<ImportOptions>> options = importOptionsFor({**bytes}, path);
    if (!options) {
        return;
    }
    if (!*options) {
        showMeasurementProblem(options->problem(), {});
        return;
    }
    Result<ImportedMeasurements> imported = importMeasurements(**bytes, **options, name);
    if (!imported) {
        showMeasurementProblem(imported.problem(), name);
        return;
    }
    holdImport(std::move(*imported), path, name);
}

void TfCalibrationCurves::showMeasurementProblem(const Problem& problem, std::string_view name) {
    resetForOpen();
    // The reason names line and field, or ink and level; a read failure gives the system's say.
    showError(messages::kMeasurementFileError, reasonOf(problem.first(), name));
    state_.buildEnabled = false;
}

void TfCalibrationCurves::importPrintFiles(const std::vector<std::string>& paths) {
    const std::optional<Result<std::vector<PrintFile>>> prints =
        readInBackground<Result<std::vector<PrintFile>>>(
            platform_, [paths]() -> Result<std::vector<PrintFile>> {
                std::vector<PrintFile> read;
                for (const std::string& path : paths) {
                    Result<std::string> bytes = readMeasurementFile(path, Blocking::Never);
                    if (!bytes) {
                        return bytes.problem();
                    }
                    read.push_back({shownFileName(path), std::move(*bytes)});
                }
                return read;
            });
    if (!prints) {
        return;  // the window was closed meanwhile
    }
    if (!*prints) {
        showMeasurementProblem(prints->problem(), {});
        return;
    }
    std::string names;
    std::vector<std::string_view> bytes;
    for (const PrintFile& print : **prints) {
        names += (names.empty() ? "" : ", ") + print.name;
        bytes.push_back(print.bytes);
    }
    const std::optional<Result<ImportOptions>> options = importOptionsFor(bytes, paths.front());
    if (!options) {
        return;
    }
    if (!*options) {
        showMeasurementProblem(options->problem(), {});
        return;
    }
    std::size_t failed = 0;
    Result<ImportedMeasurements> imported = importAveraged(**prints, **options, &failed);
    if (!imported) {
        // A print's problem is put after its name.
        showMeasurementProblem(imported.problem(), "\"" + (**prints)[failed].name + "\"");
        return;
    }
    holdImport(std::move(*imported), paths.front(), names);
}

void TfCalibrationCurves::holdImport(ImportedMeasurements imported, const std::string& path,
                                     const std::string& name) {
    resetForOpen();
    state_.MemoDensity = std::move(imported.densityText);
    state_.labelRealFileName = fullPath(path);
    state_.labelDensityFileName = name;
    state_.MemoCalibration = importSummaryLines(imported.summary, name);
    state_.importedLevels = std::move(imported.measuredLevels);
    if (findNumberOfPatches() > 0) {
        state_.buildEnabled = true;
    }
}

std::optional<Result<ImportOptions>> TfCalibrationCurves::importOptionsFor(
    const std::vector<std::string_view>& bytes, const std::string& firstPath) {
    return askedImportOptions(platform_, bytes, firstPath, state_.importOptions,
                              state_.chartTemplateWritten);
}

std::optional<std::string> TfCalibrationCurves::firstNotMeasurements(
    const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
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
    } else {
        reason = "\"" + shownFileName(notMeasurements) +
                 "\" is no measurement file: a density file is dropped alone; measurement files "
                 "dropped together are imported as prints of one chart.";
    }
    showError(messages::kDroppedFilesError, reason);
}

std::string TfCalibrationCurves::importHintOf(std::string_view bytes) {
    return looksLikeMeasurementFile(bytes) ? kImportHint : "";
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
