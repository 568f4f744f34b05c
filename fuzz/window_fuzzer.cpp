// The window's handlers on arbitrary density files: open (by dialog or by drop), detect, build
// with and without Auto Correct, save. Every failure must reach the user as one of the window's
// messages, and whatever is saved must be the calibration text shown.
#include <cstdint>
#include <string>
#include <vector>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "fuzz_support.h"
#include "memory_platform.h"

namespace {

using namespace quendal;

bool isWindowMessage(std::string_view firstLine) {
    const std::string_view known[] = {
        messages::kDensityFileError, messages::kDensityFileNotSelected,
        messages::kIncorrectNumberOfPatches, messages::kDensityCalculationError,
        messages::kCalibrationFileError};
    for (std::string_view message : known) {
        if (firstLine == message) {
            return true;
        }
    }
    return false;
}

void checkMessages(const fuzz::MemoryPlatform& platform) {
    for (const std::string& box : platform.errorBoxes) {
        const std::string_view firstLine = messages::firstLineOf(box);
        QUENDAL_FUZZ_CHECK(isWindowMessage(firstLine));
        QUENDAL_FUZZ_CHECK(box == messages::errorBoxText(firstLine));
    }
}

// Opens the input; false when it could not be read, which the front reports.
bool open(TfCalibrationCurves& window, fuzz::MemoryPlatform& platform, int encodingIndex,
          bool dropped) {
    const std::string path(fuzz::MemoryPlatform::kInputPath);
    try {
        if (dropped) {
            QUENDAL_FUZZ_CHECK(window.FormDropFiles({path}));
        } else {
            platform.willOpen(path, encodingIndex);
            window.buttonCGATS_OpenClick();
        }
    } catch (const TextDecodeError&) {
        return false;
    }
    QUENDAL_FUZZ_CHECK(window.state().labelDensityFileName == path);
    const bool detected = platform.errorBoxes.empty();
    QUENDAL_FUZZ_CHECK(window.state().buildEnabled == detected);
    QUENDAL_FUZZ_CHECK(detected == (window.state().patchCount > 0));
    return true;
}

void build(TfCalibrationCurves& window, fuzz::MemoryPlatform& platform, bool autoCorrect,
           bool savesFail) {
    const std::string path = autoCorrect ? "corrected.txt" : "measured.txt";
    const std::size_t errorsBefore = platform.errorBoxes.size();
    window.state().cbAutoCorrect = autoCorrect;
    platform.willSave(path);
    window.buttonBuildQuendalCalibrationClick();

    const std::vector<std::string> shown(platform.errorBoxes.begin() + errorsBefore,
                                         platform.errorBoxes.end());
    const bool failed = !shown.empty();
    // A row that cannot be read is told about, and then the build fails for want of it.
    QUENDAL_FUZZ_CHECK(shown.size() <= 1 ||
                       (shown.size() == 2 &&
                        messages::firstLineOf(shown[0]) == messages::kDensityFileError &&
                        messages::firstLineOf(shown[1]) == messages::kDensityCalculationError));
    QUENDAL_FUZZ_CHECK(failed == window.state().labelCalibrationFilename.empty());
    const auto saved = platform.saved.find(path);
    QUENDAL_FUZZ_CHECK((saved != platform.saved.end()) == (!failed && !savesFail));
    if (saved != platform.saved.end()) {
        const TextList reread =
            splitLines(decodeText(saved->second, std::nullopt, platform.locale().charset));
        QUENDAL_FUZZ_CHECK(reread == window.state().MemoCalibration);
    }
}

}  // namespace

// Selector bits 0-2: the open dialog's encoding entry (6 and 7 lie outside the list);
// bits 3-4: the ANSI character set; bit 5: dropped rather than chosen; bit 6: a comma locale;
// bit 7: every save fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::splitInput(data, size);
    const bool savesFail = (input.selector & 0x80) != 0;
    fuzz::MemoryPlatform platform(
        input.bytes,
        LocaleSettings{fuzz::ansiCharset(input.selector), (input.selector & 0x40) != 0 ? "," : "."},
        savesFail);
    TfCalibrationCurves window(platform);
    window.FormCreate();

    if (!open(window, platform, input.selector & 0x07, (input.selector & 0x20) != 0)) {
        return 0;
    }
    checkMessages(platform);
    if (!window.state().buildEnabled) {
        return 0;
    }
    build(window, platform, false, savesFail);
    if (window.state().buildEnabled) {
        build(window, platform, true, savesFail);
    }
    checkMessages(platform);
    return 0;
}
