#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/messages.h"
#include "app/platform.h"

namespace quendal::cli {

/// The converter's stand-in for the window's surroundings: the open dialog answers with the
/// input file ("-" is standard input), the save dialog with the output path ("-" is standard
/// output), and each error box becomes one line on standard error.
class ConsolePlatform : public Platform {
  public:
    /// `densityText`: where "Save Density File" writes; empty: that dialog is cancelled.
    ConsolePlatform(LocaleSettings locale, std::string input, std::string output,
                    std::string densityText = {});

    OpenDialogResult openDensityFileDialog() override;
    SaveDialogResult saveCalibrationCurvesDialog() override;
    OpenDialogResult openMeasurementFileDialog() override;
    SaveDialogResult saveDensityFileDialog() override;
    void errorBox(const std::string& message, const std::string& reason) override;
    void openAddress(const std::string& address) override;
    bool fileExists(const std::string& path) const override;
    std::string shownFileName(const std::string& path) const override;
    TextList loadText(const std::string& path, std::optional<TextEncoding> encoding) const override;
    void saveText(const std::string& path, const TextList& lines) override;

    /// One line "quendal-convert: INPUT: " and the first line of `message` on standard error,
    /// followed by " (REASON)" when there is a reason; control characters are escaped, so a
    /// failure is always one line.
    void report(const std::string& message, const std::string& reason = {}) const;
    /// The input's name on a line of its own, then `lines` in the user's character set, then an
    /// empty line, on standard output; false when standard output cannot take them.
    bool printUnderInput(const TextList& lines) const;
    /// How many failures have been reported so far.
    std::size_t reportedCount() const { return reported_; }

  protected:
    Blocking fileBlocking() const override { return Blocking::Allowed; }

  private:
    std::string input_;
    std::string output_;
    std::string densityText_;
    mutable std::size_t reported_ = 0;
};

inline constexpr char kStandardOutputPath[] = "-";
inline constexpr char kStandardInputPath[] = "-";
/// What the converter says of an input, or of its command line, when memory ran out.
inline constexpr std::string_view kOutOfMemory = messages::kOutOfMemory;

/// How messages and output names call an input: standard input is "stdin".
std::string_view inputName(const std::string& input);

/// `text` with every control character written as \xHH and (where a backslash can be part of a
/// name, not on Windows) every backslash doubled, so that whatever a name holds, it stays on one
/// line and reads back unambiguously.
std::string escapeControls(std::string_view text);

/// A piece of a line on standard error: the program's own words, or words from outside (a name,
/// a message, a reason), which are escaped as escapeControls does.
struct Said {
    std::string_view text;
    bool fromOutside = false;
};
inline Said own(std::string_view text) {
    return {text, false};
}
inline Said outside(std::string_view text) {
    return {text, true};
}

/// Prints "quendal-convert: " and the pieces as one line on standard error. Allocates nothing,
/// so that it still speaks when memory has run out.
void complain(std::initializer_list<Said> pieces);

}  // namespace quendal::cli
