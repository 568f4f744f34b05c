#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/platform.h"
#include "text/text_file.h"

namespace quendal::bench {

/// A platform with one density file in memory: the open dialog chooses it at once, the save
/// dialog at once names the output, and saving keeps the bytes a file would get. Loading and
/// saving go through the same decoding and encoding as real files, so a conversion driven
/// through it costs what one on disk costs, minus the disk.
class MemoryPlatform : public Platform {
  public:
    static constexpr char kInputName[] = "ramps.den.txt";
    static constexpr char kOutputName[] = "densitometry_calibrationCurves";

    MemoryPlatform(LocaleSettings locale, std::string_view inputBytes)
        : Platform(std::move(locale)), inputBytes_(inputBytes) {}

    OpenDialogResult openDensityFileDialog() override { return {true, kInputName, 0}; }
    SaveDialogResult saveCalibrationCurvesDialog() override { return {true, kOutputName}; }
    void errorBox(const std::string& message, const std::string& /*reason*/) override {
        lastError = message;
    }
    void openAddress(const std::string& /*address*/) override {}

    bool fileExists(const std::string& path) const override { return path == kInputName; }

    TextList loadText(const std::string& path,
                      std::optional<TextEncoding> encoding) const override {
        if (path != kInputName) {
            throw std::runtime_error("no such file in memory");
        }
        return decodeTextLines(inputBytes_, encoding, locale().charset);
    }

    void saveText(const std::string& /*path*/, const TextList& lines) override {
        savedBytes = textFileBytes(lines, locale());
    }

    std::string savedBytes;
    std::string lastError;

  private:
    std::string_view inputBytes_;
};

}  // namespace quendal::bench
