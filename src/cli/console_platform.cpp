/*
 * Lets a conversion written for dialogs run on a console. The dialogs answer at once with the
 * paths given to the constructor, "-" is routed to standard input or output, and other paths go to
 * the base Platform. Error boxes end in report, which writes to standard error and keeps the count
 * of failures.
 */
#include "cli/console_platform.h"

#include <stdexcept>

#include "app/messages.h"
#include "text/native_file.h"
#include "text/text_encoding.h"
#include "text/text_file.h"

namespace quendal::cli {

std::string escapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are kept, so UTF-8 names survive. A line break, 0x0a, gives
        // the digits 0 and a: \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xf];
        } else if (c == '\\') {
            escaped += "\\\\";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string inputName(const std::string& input) {
    return input == kStandardInputPath ? kStandardInputName : input;
}

ConsolePlatform::ConsolePlatform(LocaleSettings locale, std::string input, std::string output,
                                 std::string densityText)
    : Platform(std::move(locale)),
      input_(std::move(input)),
      output_(std::move(output)),
      densityText_(std::move(densityText)) {}

OpenDialogResult ConsolePlatform::openDensityFileDialog() {
    return {true, input_, 0};
}

SaveDialogResult ConsolePlatform::saveCalibrationCurvesDialog() {
    return {true, output_};
}

OpenDialogResult ConsolePlatform::openMeasurementFileDialog() {
    return {true, input_, 0};
}

SaveDialogResult ConsolePlatform::saveDensityFileDialog() {
    return {!densityText_.empty(), densityText_};
}

void ConsolePlatform::errorBox(const std::string& message, const std::string& reason) {
    report(message, reason);
}

void ConsolePlatform::openAddress(const std::string& /*address*/) {}

bool ConsolePlatform::fileExists(const std::string& path) const {
    // "-" counts as existing without a look at the disk; a file of that name can be reached as
    // "./-".
    return path == kStandardInputPath || Platform::fileExists(path);
}

TextList ConsolePlatform::loadText(const std::string& path,
                                   std::optional<TextEncoding> encoding) const {
    if (path != kStandardInputPath) {
        return Platform::loadText(path, encoding);
    }
    return loadStandardInput(encoding, locale().charset);
}

void ConsolePlatform::saveText(const std::string& path, const TextList& lines) {
    if (path != kStandardOutputPath) {
        Platform::saveText(path, lines);
        return;
    }
    const std::string bytes = textFileBytes(lines, locale());
    // Keeps Windows from rewriting the line ends already in bytes. The flush belongs to the test,
    // since a full disk may show only when the buffer is written out.
    useBinaryMode(stdout);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        throw std::runtime_error("Cannot write to standard output");
    }
}

bool ConsolePlatform::printUnderInput(const TextList& lines) const {
    std::string text = inputName(input_) + "\n";
    for (const std::string_view line : lines) {
        text += encodeText(line, locale().charset) + "\n";
    }
    text += "\n";
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

void ConsolePlatform::report(const std::string& message, const std::string& reason) const {
    // The message is cut to its first line before escaping; afterwards its line breaks would be
    // \x0a and the cut would find none.
    std::string line = "quendal-convert: " + escapeControls(inputName(input_)) + ": " +
                       escapeControls(messages::firstLineOf(message));
    if (!reason.empty()) {
        line += " (" + escapeControls(reason) + ")";
    }
    line += "\n";
    std::fputs(line.c_str(), stderr);
    ++reported_;
}

}  // namespace quendal::cli
