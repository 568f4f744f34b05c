#include "app/calibration_curves_window.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/encoding_entries.h"
#include "app/messages.h"
#include "app/product_info.h"
#include "curves/auto_correction.h"
#include "curves/density_extraction.h"
#include "input/content_problem.h"
#include "input/density_file_markers.h"
#include "input/patch_count.h"
#include "output/curves_file.h"
#include "output/step_ladder.h"
#include "text/file_error.h"
#include "text/native_path.h"

namespace quendal {
namespace {

std::int32_t patchesPerInkOf(std::int32_t patchCount) {
    return static_cast<std::int32_t>(std::nearbyint(patchCount / 4.0));
}

}  // namespace

std::string fullPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(nativePath(path), ec);
    return ec ? path : pathText(absolute.lexically_normal());
}

namespace {

// The first ink, in the order the rows are read, whose list holds fewer than `count` values.
std::optional<ContentProblem> shortRamp(const InkDensities& inks, std::int32_t count) {
    const auto size = static_cast<std::size_t>(count);
    const std::pair<const char*, const DensityList*> kInksAsRead[] = {
        {"black", &inks.blackArray},
        {"cyan", &inks.cyanArray},
        {"magenta", &inks.magentaArray},
        {"yellow", &inks.yellowArray}};
    for (const auto& [ink, list] : kInksAsRead) {
        if (list->size() < size) {
            return ContentProblem{0,
                                  {},
                                  "only " + std::to_string(list->size()) + " of the " +
                                      std::to_string(count) + " " + ink +
                                      " densities could be read"};
        }
    }
    return std::nullopt;
}

// The steps the curves file holds: a longer list's extra values are never written.
InkDensities firstSteps(InkDensities inks, std::int32_t iSets) {
    const auto size = static_cast<std::size_t>(iSets);
    for (DensityList* list :
         {&inks.cyanArray, &inks.magentaArray, &inks.yellowArray, &inks.blackArray}) {
        list->resize(size);
    }
    return inks;
}

}  // namespace

void TfCalibrationCurves::FormCreate() {
    state_.LabelNumberOFPatches.clear();
}

void TfCalibrationCurves::resetForOpen() {
    setBuiltCurves(std::nullopt);
    state_.buildEnabled = true;
    state_.labelErrorsVisible = false;
    state_.MemoCalibration = {std::string(kCalibrationTextInitial)};
    state_.MemoDensity = {std::string(kDensityTextInitial)};
    state_.labelRealFileName.clear();
    state_.labelDensityFileName.clear();
    state_.importedLevels.reset();
}

void TfCalibrationCurves::buttonCGATS_OpenClick() {
    resetForOpen();
    const OpenDialogResult choice = platform_.openDensityFileDialog();
    if (!choice.accepted) {
        return;
    }
    state_.Encoding = encodingOfEntry(choice.encodingIndex);
    loadDensityFile(choice.path);
}

bool TfCalibrationCurves::FormDropFiles(const std::vector<std::string>& paths) {
    std::error_code ec;
    if (paths.size() != 1 || std::filesystem::is_directory(nativePath(paths.front()), ec)) {
        return false;
    }
    resetForOpen();
    loadDensityFile(paths.front());
    return true;
}

void TfCalibrationCurves::loadDensityFile(const std::string& path) {
    if (!platform_.fileExists(path)) {
        showError(messages::kDensityFileError, platform_.missingFileReason(path));
        return;
    }
    try {
        state_.MemoDensity = platform_.loadText(path, state_.Encoding);
    } catch (const FileError& error) {
        showError(messages::kDensityFileError, error.what());
        return;
    }
    state_.labelRealFileName = fullPath(path);
    state_.labelDensityFileName = platform_.shownFileName(path);
    if (findNumberOfPatches() > 0) {
        state_.buildEnabled = true;
    }
}

std::int32_t TfCalibrationCurves::findNumberOfPatches() {
    const std::int32_t patchCount = detectPatchCount(state_.MemoDensity);
    if (patchCount == 0) {
        showError(messages::kDensityFileError, patchCountProblem(state_.MemoDensity));
        state_.buildEnabled = false;
        return 0;
    }
    state_.patchCount = patchCount;
    state_.LabelNumberOFPatches =
        std::string(messages::kMeasuredPatchesPrefix) + std::to_string(patchCount);
    return patchCount;
}

void TfCalibrationCurves::buildColorDensity(DensityList& cyanArray, DensityList& magentaArray,
                                            DensityList& yellowArray, DensityList& blackArray,
                                            InkDensities* asMeasured) {
    ContentProblem problem;
    if (!extractInkDensities(state_.MemoDensity, state_.patchCount, cyanArray, magentaArray,
                             yellowArray, blackArray, &problem)) {
        showError(messages::kDensityFileError, problem);
        state_.buildEnabled = false;
        return;
    }
    if (asMeasured != nullptr) {
        *asMeasured = {cyanArray, magentaArray, yellowArray, blackArray};
    }
    autoCorrectDensity(cyanArray);
    autoCorrectDensity(magentaArray);
    autoCorrectDensity(yellowArray);
    autoCorrectDensity(blackArray);
}

void TfCalibrationCurves::autoCorrectDensity(DensityList& densityArray) {
    if (!state_.cbAutoCorrect) {
        return;
    }
    const CorrectionOutcome outcome = correctRamp(densityArray);
    if (outcome.status == CorrectionStatus::LeftAsMeasured) {
        state_.labelErrors = messages::kRampLeftAsMeasured;
        state_.labelErrorsVisible = true;
    } else if (outcome.status == CorrectionStatus::Corrected) {
        state_.labelErrors =
            std::string(messages::kErrorsCorrectedPrefix) + std::to_string(outcome.maxErrorCount);
        state_.labelErrorsVisible = true;
    }
}

void TfCalibrationCurves::displayPressCurvesFile(const TextList* list) {
    if (list != nullptr) {
        state_.MemoCalibration = *list;
    } else {
        state_.MemoCalibration.emplace_back("No Data");
    }
}

void TfCalibrationCurves::displayPressCurvesFile(TextList&& list) {
    state_.MemoCalibration = std::move(list);
}

void TfCalibrationCurves::setBuiltCurves(std::optional<BuiltCurves> curves) {
    if (!curves && !state_.builtCurves) {
        return;
    }
    state_.builtCurves = std::move(curves);
    ++state_.builtCurvesGeneration;
}

void TfCalibrationCurves::buttonBuildQuendalCalibrationClick() {
    state_.labelCalibrationFilename.clear();
    setBuiltCurves(std::nullopt);
    if (state_.labelDensityFileName.empty()) {
        showError(messages::kDensityFileNotSelected);
        return;
    }
    if (indexOfLine(state_.MemoDensity, kBeginDataLine) <= 0) {
        showError(messages::kDensityFileError, beginDataProblem(state_.MemoDensity));
        return;
    }
    const std::int32_t iSets = patchesPerInkOf(state_.patchCount);
    if (iSets <= 0) {
        if (detectPatchCount(state_.MemoDensity) == 0) {
            showError(messages::kIncorrectNumberOfPatches, patchCountProblem(state_.MemoDensity));
        } else {
            showError(messages::kIncorrectNumberOfPatches);
        }
        state_.buildEnabled = false;
        return;
    }
    InkDensities inks;
    InkDensities measured;
    buildColorDensity(inks.cyanArray, inks.magentaArray, inks.yellowArray, inks.blackArray,
                      &measured);
    if (const auto problem = shortRamp(inks, iSets)) {
        showError(messages::kDensityCalculationError, *problem);
        state_.buildEnabled = false;
        return;
    }
    displayPressCurvesFile(buildCurveSections(inks, iSets, platform_.locale().decimalSeparator));
    setBuiltCurves(BuiltCurves{buildLadder(iSets), firstSteps(std::move(measured), iSets),
                               firstSteps(std::move(inks), iSets), state_.cbAutoCorrect,
                               state_.importedLevels});

    const SaveDialogResult choice = platform_.saveCalibrationCurvesDialog();
    if (!choice.accepted) {
        return;
    }
    try {
        platform_.saveText(choice.path, state_.MemoCalibration);
    } catch (const std::runtime_error& error) {
        showError(messages::kCalibrationFileError, error.what());
        return;
    }
    state_.labelCalibrationFilename = fullPath(choice.path);
}

void TfCalibrationCurves::btnHelpClick() {
    platform_.openAddress(product::kHelpAddress);
}

void TfCalibrationCurves::showError(std::string_view firstLine, std::string_view reason) {
    platform_.errorBox(messages::errorBoxText(firstLine), std::string(reason));
}

void TfCalibrationCurves::showError(std::string_view firstLine, const ContentProblem& problem) {
    showError(firstLine, describeProblem(problem, state_.labelDensityFileName));
}

}  // namespace quendal
