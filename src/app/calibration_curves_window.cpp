#include "app/calibration_curves_window.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/background_read.h"
#include "app/encoding_entries.h"
#include "app/messages.h"
#include "app/product_info.h"
#include "chart/chart_writer_loading.h"
#include "curves/auto_correction.h"
#include "curves/ink_extraction.h"
#include "input/density_file.h"
#include "input/density_file_markers.h"
#include "input/patch_count.h"
#include "output/conversion.h"
#include "text/ascii_case.h"
#include "text/native_path.h"
#include "text/text_file.h"

namespace quendal {

std::string fullPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(nativePath(path), ec);
    return ec ? path : pathText(absolute.lexically_normal());
}

std::string shownFileName(const std::string& path) {
    return pathText(nativePath(path).filename());
}

std::string densityFileNameFor(const std::string& path) {
    static constexpr std::string_view kDensityEnding = ".den.txt";
    const std::string name = shownFileName(path);
    if (endsWithLetters(name, kDensityEnding)) {
        return name;
    }
    return pathText(nativePath(name).stem()) + std::string(kDensityEnding);
}

void TfCalibrationCurves::FormCreate() {
    state_.LabelNumberOFPatches.clear();
    state_.makeChartEnabled = chart::chartFilesAvailable();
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

std::string TfCalibrationCurves::fileAtHand() const {
    return state_.labelDensityFileName.empty() ? std::string() : state_.labelRealFileName;
}

void TfCalibrationCurves::buttonCGATS_OpenClick() {
    const DialogStart start{fileAtHand(), {}};
    resetForOpen();
    const OpenDialogResult choice = platform_.openDensityFileDialog(start);
    if (!choice.accepted) {
        return;
    }
    state_.Encoding = encodingOfEntry(choice.encodingIndex);
    loadDensityFile(choice.path);
}

bool TfCalibrationCurves::FormDropFiles(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return false;
    }
    // Even asking whether a file is a folder, or what it holds, hangs on a stalled mount.
    struct Dropped {
        std::optional<std::string> notMeasurements;  // the first; none when all are
        std::optional<std::string> folder;           // the first
    };
    const std::optional<Dropped> dropped = readInBackground<Dropped>(platform_, [paths] {
        Dropped found{firstNotMeasurements(paths), std::nullopt};
        for (const std::string& path : paths) {
            std::error_code ec;
            if (std::filesystem::is_directory(nativePath(path), ec)) {
                found.folder = path;
                break;
            }
        }
        return found;
    });
    if (!dropped) {
        return true;  // the window was closed meanwhile
    }
    if (!dropped->notMeasurements) {
        importMeasurementFiles(paths);  // resets the window unless its template is not given
        return true;
    }
    if (paths.size() != 1 || dropped->folder) {
        refuseDrop(dropped->folder, *dropped->notMeasurements);
        return false;
    }
    resetForOpen();
    loadDensityFile(paths.front());
    return true;
}

void TfCalibrationCurves::openNamedFiles(const std::vector<std::string>& paths) {
    if (paths.size() != 1) {
        FormDropFiles(paths);
        return;
    }
    const std::optional<bool> measurements = readInBackground<bool>(
        platform_, [paths] { return !firstNotMeasurements(paths).has_value(); });
    if (!measurements) {
        return;  // the window was closed meanwhile
    }
    if (*measurements) {
        importMeasurementFiles(paths);
    } else {
        resetForOpen();
        loadDensityFile(paths.front());
    }
}

void TfCalibrationCurves::loadDensityFile(const std::string& path) {
    // A window never waits on a pipe or a device: such a file is refused with its reason.
    struct Read {
        Result<TextList> densityText;
        std::string importHint;
    };
    const std::string charset = platform_.locale().charset;
    std::optional<Read> read =
        readInBackground<Read>(platform_, [path, encoding = state_.Encoding, charset] {
            Result<std::string> bytes = readDensityFileBytes(path, Blocking::Never);
            if (!bytes) {
                return Read{bytes.problem(), {}};
            }
            return Read{readDensityText(*bytes, encoding, charset), importHintOf(*bytes)};
        });
    if (!read) {
        return;  // the window was closed meanwhile
    }
    reasonHint_ = std::move(read->importHint);
    struct HintEnds {
        std::string& hint;
        ~HintEnds() { hint.clear(); }
    } hintEnds{reasonHint_};
    if (!read->densityText) {
        showProblem(read->densityText.problem());
        return;
    }
    state_.MemoDensity = std::move(*read->densityText);
    state_.labelRealFileName = fullPath(path);
    state_.labelDensityFileName = shownFileName(path);
    if (findNumberOfPatches() > 0) {
        state_.buildEnabled = true;
        showReadingNotes();
    }
}

// Below the calibration text's first line, how the build will read the file, where it reads it
// otherwise than plainly.
void TfCalibrationCurves::showReadingNotes() {
    const std::int64_t dataStart = indexOfLine(state_.MemoDensity, kBeginDataLine);
    // A file the build will refuse says so then; its decimals are still told.
    Result<ExtractedInks> ramps = extractInkRamps(state_.MemoDensity, dataStart, state_.patchCount);
    const ReadingDecimals decimals =
        ramps ? ramps->decimals
              : readingDecimalsOf(state_.MemoDensity, dataStart, state_.patchCount);
    if (decimals == ReadingDecimals::Comma) {
        state_.MemoCalibration.push_back(std::string(kDecimalCommaNote));
    }
    if (ramps && !ramps->note.empty()) {
        state_.MemoCalibration.push_back(std::move(ramps->note));
    }
}

std::int32_t TfCalibrationCurves::findNumberOfPatches() {
    const Result<std::int32_t> patchCount = detectPatchCount(state_.MemoDensity);
    if (!patchCount) {
        showProblem(patchCount.problem());
        return 0;
    }
    state_.patchCount = *patchCount;
    state_.LabelNumberOFPatches =
        std::string(messages::kMeasuredPatchesPrefix) + std::to_string(*patchCount);
    return *patchCount;
}

bool TfCalibrationCurves::buildColorDensity(DensityList& cyanArray, DensityList& magentaArray,
                                            DensityList& yellowArray, DensityList& blackArray,
                                            InkDensities* asMeasured) {
    Result<InkDensities> inks = extractInkDensities(
        state_.MemoDensity, indexOfLine(state_.MemoDensity, kBeginDataLine), state_.patchCount);
    if (!inks) {
        showProblem(inks.problem());
        return false;
    }
    if (asMeasured != nullptr) {
        *asMeasured = *inks;
    }
    cyanArray = std::move((*inks)[Ink::Cyan]);
    magentaArray = std::move((*inks)[Ink::Magenta]);
    yellowArray = std::move((*inks)[Ink::Yellow]);
    blackArray = std::move((*inks)[Ink::Black]);
    autoCorrectDensity(cyanArray);
    autoCorrectDensity(magentaArray);
    autoCorrectDensity(yellowArray);
    autoCorrectDensity(blackArray);
    return true;
}

void TfCalibrationCurves::autoCorrectDensity(DensityList& densityArray) {
    if (!state_.cbAutoCorrect) {
        return;
    }
    if (auto label = correctionLabel(correctRamp(densityArray))) {
        state_.labelErrors = std::move(*label);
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
    ConversionOptions options{state_.cbAutoCorrect, platform_.locale(), state_.Encoding,
                              state_.importedLevels, state_.cbSmooth};
    Result<Conversion> conversion = buildCurves(state_.MemoDensity, state_.patchCount, options);
    if (!conversion) {
        showProblem(conversion.problem());
        return;
    }
    if (conversion->correctionsLabel) {
        state_.labelErrors = std::move(*conversion->correctionsLabel);
        state_.labelErrorsVisible = true;
    }
    displayPressCurvesFile(std::move(conversion->curvesText));
    setBuiltCurves(std::move(conversion->curves));
    if (!conversion->fallsWarning.empty()) {
        showError(messages::kRampsFall,
                  state_.labelDensityFileName + ": " + conversion->fallsWarning);
    }

    const SaveDialogResult choice = platform_.saveCalibrationCurvesDialog({fileAtHand(), {}});
    if (!choice.accepted) {
        return;
    }
    const Result<void> saved =
        writeFileReplacing(choice.path, textFileBytes(state_.MemoCalibration, platform_.locale()));
    if (!saved) {
        showError(messages::kCalibrationFileError, saved.problem().reason());
        return;
    }
    state_.labelCalibrationFilename = fullPath(choice.path);
}

void TfCalibrationCurves::btnHelpClick() {
    const std::optional<bool> answers = platform_.addressAnswers(product::kHelpAddress);
    if (!answers) {
        return;  // the window was closed meanwhile
    }
    if (*answers && platform_.openAddress(product::kHelpAddress)) {
        return;
    }
    // Offline, or no browser took the page: the manual beside the program needs no network.
    const std::string manual = platform_.manualPage();
    if (!manual.empty() && platform_.openLocalPage(manual)) {
        return;
    }
    showHelpNotOpened(manual);
}

void TfCalibrationCurves::helpKeyPress() {
    const std::string manual = platform_.manualPage();
    if (!manual.empty() && platform_.openLocalPage(manual)) {
        return;
    }
    if (platform_.openAddress(product::kHelpAddress)) {
        return;
    }
    showHelpNotOpened(manual);
}

void TfCalibrationCurves::showHelpNotOpened(const std::string& manual) {
    std::string reason = product::kHelpAddress;
    if (!manual.empty()) {
        reason += "\nThe manual installed with the program: " + manual;
    }
    platform_.errorBox(messages::helpPageNotOpenedText(product::kHelpAddress), reason);
}

void TfCalibrationCurves::showError(std::string_view firstLine, std::string_view reason) {
    platform_.errorBox(messages::errorBoxText(firstLine), std::string(reason));
}

void TfCalibrationCurves::showProblem(const Problem& problem) {
    if (problem.buildButton == BuildButton::Disable) {
        state_.buildEnabled = false;
    }
    for (const ProblemBox& box : problem.boxes) {
        if (box.style == BoxStyle::Unexpected) {
            throw std::runtime_error(box.where.what);  // for the application's default handler
        }
        std::string reason = reasonOf(box, state_.labelDensityFileName);
        if (!reasonHint_.empty()) {
            reason += (reason.empty() ? "" : "\n") + reasonHint_;
        }
        showError(box.message, reason);
    }
}

}  // namespace quendal
