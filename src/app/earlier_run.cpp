#include "app/earlier_run.h"

#include <filesystem>
#include <stdexcept>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "text/native_path.h"

namespace quendal {
namespace {

/// The front's platform for a build that only reads: the save dialog is always cancelled, and
/// each error box names the file it is about, which is not the one the window shows.
class ReadOnlyPlatform : public Platform {
  public:
    ReadOnlyPlatform(Platform& front, const std::string& name)
        : Platform(front.locale()), front_(front), context_("comparing with " + name) {}

    OpenDialogResult openDensityFileDialog() override { return {}; }
    SaveDialogResult saveCalibrationCurvesDialog() override { return {}; }
    void errorBox(const std::string& message, const std::string& reason) override {
        front_.errorBox(message, reason.empty() ? context_ : context_ + ": " + reason);
    }
    void openAddress(const std::string& address) override { front_.openAddress(address); }
    bool fileExists(const std::string& path) const override { return front_.fileExists(path); }
    TextList loadText(const std::string& path,
                      std::optional<TextEncoding> encoding) const override {
        return front_.loadText(path, encoding);
    }
    void saveText(const std::string& /*path*/, const TextList& /*lines*/) override {
        throw std::logic_error("an earlier build is never saved");
    }

  private:
    Platform& front_;
    std::string context_;
};

std::optional<EarlierRun> buildLoaded(TfCalibrationCurves& handlers, const std::string& name) {
    if (!handlers.state().buildEnabled || handlers.state().labelDensityFileName.empty()) {
        return std::nullopt;
    }
    handlers.buttonBuildQuendalCalibrationClick();
    if (!handlers.state().builtCurves) {
        return std::nullopt;
    }
    return EarlierRun{name, *handlers.state().builtCurves};
}

}  // namespace

std::optional<EarlierRun> readEarlierRun(Platform& platform, const std::string& path,
                                         std::optional<TextEncoding> encoding, bool autoCorrect) {
    const std::string name = pathText(nativePath(path).filename());
    ReadOnlyPlatform readOnly(platform, name);
    TfCalibrationCurves handlers(readOnly);
    handlers.FormCreate();
    handlers.state().cbAutoCorrect = autoCorrect;
    handlers.state().Encoding = encoding;
    if (!handlers.FormDropFiles({path})) {
        readOnly.errorBox(messages::errorBoxText(messages::kDensityFileError), {});
        return std::nullopt;
    }
    return buildLoaded(handlers, name);
}

std::optional<EarlierRun> earlierRunOfText(Platform& platform, TextList densityText,
                                           const std::string& name, bool autoCorrect) {
    ReadOnlyPlatform readOnly(platform, name);
    TfCalibrationCurves handlers(readOnly);
    handlers.FormCreate();
    handlers.state().cbAutoCorrect = autoCorrect;
    handlers.state().MemoDensity = std::move(densityText);
    handlers.state().labelDensityFileName = name;
    handlers.state().buildEnabled = handlers.findNumberOfPatches() > 0;
    return buildLoaded(handlers, name);
}

RunComparison compareWithEarlier(const BuiltCurves& current, const EarlierRun& earlier) {
    return compareRuns(current.ladder, current.asBuilt, earlier.curves.ladder,
                       earlier.curves.asBuilt);
}

}  // namespace quendal
