// The window's handlers on arbitrary files: open (by dialog or by drop, which imports a file
// that looks like measurements), detect, build with and without Auto Correct, save. Every
// failure must reach the user as one of the window's messages, whatever is saved must be the
// calibration text shown, and that text must be the core's conversion of the density text the
// window holds: the same bytes opened, or what their import made. The files are real ones in a
// folder of the fuzzer's own.
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "fuzz_support.h"
#include "import/import_measurements.h"
#include "import/measurement_sniff.h"
#include "input/density_file.h"
#include "input/patch_count.h"
#include "output/conversion.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

namespace {

using namespace quendal;

// Every save is flushed to disk, which on a disk costs most of a run: the fuzzer's folder is on
// a memory file system where there is one.
std::filesystem::path folderBase() {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, ec) ? memory
                                                     : std::filesystem::temp_directory_path();
}

// The density file the window opens and the curves files it saves, for as long as the process
// runs. Saves that must fail go to a folder that does not exist.
class Files {
  public:
    Files()
        : folder_(folderBase() /
                  ("quendal-window-fuzz-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder_);
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    std::string input() const { return (folder_ / "input.den.txt").string(); }
    std::string savePath(std::string_view name, bool savesFail) const {
        return ((savesFail ? folder_ / "missing" : folder_) / name).string();
    }

  private:
    std::filesystem::path folder_;
};

const Files& files() {
    static const Files instance;
    return instance;
}

// One run's input, how it is opened and what the window must make of it.
struct Run {
    std::string_view bytes;
    int encodingIndex = 0;
    bool dropped = false;
    bool savesFail = false;
};

bool isWindowMessage(std::string_view firstLine) {
    const std::string_view known[] = {messages::kDensityFileError,
                                      messages::kDensityFileNotSelected,
                                      messages::kIncorrectNumberOfPatches,
                                      messages::kDensityCalculationError,
                                      messages::kCalibrationFileError,
                                      messages::kMeasurementFileError,
                                      messages::kRampsFall};
    for (std::string_view message : known) {
        if (firstLine == message) {
            return true;
        }
    }
    return false;
}

void checkMessages(const test::FakePlatform& platform) {
    for (const std::string& box : platform.errorBoxes) {
        const std::string_view firstLine = messages::firstLineOf(box);
        QUENDAL_FUZZ_CHECK(isWindowMessage(firstLine));
        QUENDAL_FUZZ_CHECK(box == messages::errorBoxText(firstLine));
    }
}

// A drop of a file that looks like measurements imports it, as the import dialog's choice.
bool importsWhenDropped(const Run& run) {
    return run.dropped && looksLikeMeasurementFile(run.bytes);
}

// The import of a dropped measurement file: the density text it made is held under the file's
// name, with a patch count the build can use; or it is refused in one box and nothing is held.
// (A file that needs a chart template has no device values, so it is no drop to import.)
void checkImport(const TfCalibrationCurves& window, const test::FakePlatform& platform,
                 const std::string& path) {
    const WindowState& state = window.state();
    if (!platform.errorBoxes.empty()) {
        QUENDAL_FUZZ_CHECK(platform.errorBoxes.size() == 1);
        QUENDAL_FUZZ_CHECK(messages::firstLineOf(platform.errorBoxes.front()) ==
                           messages::kMeasurementFileError);
        QUENDAL_FUZZ_CHECK(!state.buildEnabled);
        QUENDAL_FUZZ_CHECK(state.labelDensityFileName.empty());
        return;
    }
    QUENDAL_FUZZ_CHECK(state.labelDensityFileName == shownFileName(path));
    const Result<std::int32_t> patchCount = detectPatchCount(state.MemoDensity);
    QUENDAL_FUZZ_CHECK(patchCount.ok() && *patchCount == state.patchCount);
    QUENDAL_FUZZ_CHECK(state.buildEnabled);
}

// Opens the input; false when it could not be decoded, which the front reports as the
// application's default handler does.
bool open(TfCalibrationCurves& window, test::FakePlatform& platform, const Run& run) {
    const std::string path = files().input();
    try {
        if (run.dropped) {
            QUENDAL_FUZZ_CHECK(window.FormDropFiles({path}));
        } else {
            platform.willOpen(path, run.encodingIndex);
            window.buttonCGATS_OpenClick();
        }
    } catch (const std::runtime_error&) {
        // Only bytes that cannot be decoded leave the handler, for the default handler to show.
        QUENDAL_FUZZ_CHECK(!importsWhenDropped(run));
        QUENDAL_FUZZ_CHECK(
            !readDensityText(run.bytes, window.state().Encoding, platform.locale().charset).ok());
        return false;
    }
    if (importsWhenDropped(run)) {
        checkImport(window, platform, path);
        return true;
    }
    QUENDAL_FUZZ_CHECK(window.state().labelDensityFileName == shownFileName(path));
    const bool detected = platform.errorBoxes.empty();
    QUENDAL_FUZZ_CHECK(window.state().buildEnabled == detected);
    QUENDAL_FUZZ_CHECK(detected == (window.state().patchCount > 0));
    return true;
}

// The calibration text shown is the core's conversion, under the window's settings, of the
// bytes opened, or of the density text their import made (with its measured levels).
// Warned of falling ramps exactly when they fall.
void checkShownIsConverted(const TfCalibrationCurves& window, const test::FakePlatform& platform,
                           const Run& run, bool warned) {
    const WindowState& state = window.state();
    const ConversionOptions options{state.cbAutoCorrect, platform.locale(), state.Encoding,
                                    state.importedLevels, state.cbSmooth};
    const Result<Conversion> conversion =
        importsWhenDropped(run) ? buildCurves(state.MemoDensity, state.patchCount, options)
                                : convert(run.bytes, options);
    QUENDAL_FUZZ_CHECK(conversion.ok());
    QUENDAL_FUZZ_CHECK(conversion->curvesText == state.MemoCalibration);
    QUENDAL_FUZZ_CHECK(warned == !conversion->fallsWarning.empty());
}

void build(TfCalibrationCurves& window, test::FakePlatform& platform, const Run& run,
           bool autoCorrect) {
    const std::string path =
        files().savePath(autoCorrect ? "corrected.txt" : "measured.txt", run.savesFail);
    const std::size_t errorsBefore = platform.errorBoxes.size();
    window.state().cbAutoCorrect = autoCorrect;
    platform.willSave(path);
    window.buttonBuildQuendalCalibrationClick();

    std::vector<std::string> shown(platform.errorBoxes.begin() + errorsBefore,
                                   platform.errorBoxes.end());
    // Falling ramps are warned of before the save, which still takes place.
    const bool warned = std::erase_if(shown, [](const std::string& box) {
                            return messages::firstLineOf(box) == messages::kRampsFall;
                        }) == 1;
    const bool failed = !shown.empty();
    // A row that cannot be read is told about, and then the build fails for want of it.
    QUENDAL_FUZZ_CHECK(shown.size() <= 1 ||
                       (shown.size() == 2 &&
                        messages::firstLineOf(shown[0]) == messages::kDensityFileError &&
                        messages::firstLineOf(shown[1]) == messages::kDensityCalculationError));
    QUENDAL_FUZZ_CHECK(failed == window.state().labelCalibrationFilename.empty());
    const bool built = !failed || (shown.size() == 1 && messages::firstLineOf(shown[0]) ==
                                                            messages::kCalibrationFileError);
    if (built) {
        checkShownIsConverted(window, platform, run, warned);
    }
    std::error_code ec;
    const bool saved = std::filesystem::exists(path, ec);
    QUENDAL_FUZZ_CHECK(saved == (!failed && !run.savesFail));
    if (saved) {
        const Result<TextList> reread =
            decodeTextLines(test::readBytes(path), std::nullopt, platform.locale().charset);
        QUENDAL_FUZZ_CHECK(reread == window.state().MemoCalibration);
        std::filesystem::remove(path, ec);
    }
}

}  // namespace

// Selector bits 0-2: the open dialog's encoding entry (6 and 7 lie outside the list);
// bits 3-4: the ANSI character set; bit 5: dropped rather than chosen; bit 6: a comma locale;
// bit 7: every save fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::splitInput(data, size);
    const Run run{input.bytes, input.selector & 0x07, (input.selector & 0x20) != 0,
                  (input.selector & 0x80) != 0};
    test::writeBytes(files().input(), run.bytes);
    test::FakePlatform platform(LocaleSettings{fuzz::ansiCharset(input.selector),
                                               (input.selector & 0x40) != 0 ? "," : "."});
    TfCalibrationCurves window(platform);
    window.FormCreate();

    if (!open(window, platform, run)) {
        return 0;
    }
    checkMessages(platform);
    if (!window.state().buildEnabled) {
        return 0;
    }
    build(window, platform, run, false);
    if (window.state().buildEnabled) {
        build(window, platform, run, true);
    }
    checkMessages(platform);
    return 0;
}
