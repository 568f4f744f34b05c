#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/locale_settings.h"
#include "text/native_file.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

namespace quendal {

struct OpenDialogResult {
    bool accepted = false;
    std::string path;
    int encodingIndex = 0;  // entry of the "Encoding:" selector
};

struct SaveDialogResult {
    bool accepted = false;
    std::string path;
};

/// What the window's handlers need from the world around them. A front (the desktop window, the
/// command-line converter, a test) supplies the dialogs, the message box and the shell; file and
/// number services default to the standard-library ones under the front's locale settings.
class Platform {
  public:
    explicit Platform(LocaleSettings locale) : locale_(std::move(locale)) {}
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    virtual OpenDialogResult openDensityFileDialog() = 0;
    /// Offers the last chosen path again, initially "densitometry_calibrationCurves".
    virtual SaveDialogResult saveCalibrationCurvesDialog() = 0;
    /// Modal; returns when the user has read the message. `reason` says why in the user's terms
    /// (file, line, field, or the system's reason); it is offered beside the message, never in
    /// it, and may be empty.
    virtual void errorBox(const std::string& message, const std::string& reason) = 0;
    virtual void openAddress(const std::string& address) = 0;

    /// The "Import Measurements..." dialog (measurement files: *.txt *.cgats *.it8 *.ti3, or
    /// all files). A front without one answers "cancelled".
    virtual OpenDialogResult openMeasurementFileDialog() { return {}; }
    /// The "Save Density File..." dialog for a `.den.txt`. A front without one answers
    /// "cancelled".
    virtual SaveDialogResult saveDensityFileDialog() { return {}; }

    virtual bool fileExists(const std::string& path) const;
    /// How the window names the file at `path`: its name without the folder.
    virtual std::string shownFileName(const std::string& path) const;
    /// Why fileExists said no, naming the file: "PATH: No such file or directory".
    virtual std::string missingFileReason(const std::string& path) const;
    /// Throws FileError with the system's reason when the file cannot be opened or read, or is
    /// no regular file where the front must not wait on one (fileBlocking); std::runtime_error
    /// when it cannot be decoded.
    virtual TextList loadText(const std::string& path, std::optional<TextEncoding> encoding) const;
    /// A file's bytes as they are. Throws FileError with the system's reason when the file
    /// cannot be read.
    virtual std::string loadBytes(const std::string& path) const;
    /// Throws FileError with the system's reason when the file cannot be written.
    virtual void saveText(const std::string& path, const TextList& lines);

    /// Formats by pattern under the regional decimal separator.
    std::string formatReal(std::string_view pattern, double value) const;
    const LocaleSettings& locale() const { return locale_; }

  protected:
    /// Whether files may keep the front waiting: a window must never wait on a pipe or device,
    /// a converter may, as cat does.
    virtual Blocking fileBlocking() const { return Blocking::Never; }

  private:
    LocaleSettings locale_;
};

}  // namespace quendal
