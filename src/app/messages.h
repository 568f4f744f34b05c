#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quendal::messages {

// First lines of the error box, the failures users are told about.
inline constexpr std::string_view kDensityFileError = "Density (input) file error.";
inline constexpr std::string_view kDensityFileNotSelected = "Density (input) file not selected.";
inline constexpr std::string_view kIncorrectNumberOfPatches =
    "Incorrect number of patches in file.";
inline constexpr std::string_view kDensityCalculationError = "Density (input) calculation error.";
inline constexpr std::string_view kCalibrationFileError =
    "Quendal Calibration (output) file error.";
inline constexpr std::string_view kMeasurementFileError = "Measurement file error.";
inline constexpr std::string_view kDensityFileSaveError = "Density (output) file error.";

// Labels the handlers write.
inline constexpr std::string_view kMeasuredPatchesPrefix = "Measured Patches: ";
inline constexpr std::string_view kErrorsCorrectedPrefix = "Errors corrected: ";
inline constexpr std::string_view kRampLeftAsMeasured =
    "Errors not corrected: a ramp that cannot rise was left as measured";

/// Lines of the error box are separated by a lone carriage return.
inline constexpr char kErrorBoxLineBreak = '\r';

/// The full error box text: the first line, then where to find help.
std::string errorBoxText(std::string_view firstLine);

/// The first line of a message (up to its first carriage return or line feed).
std::string_view firstLineOf(std::string_view message);

/// What the application's default handler shows for an exception: its own message, with a full
/// stop added when it ends otherwise.
std::string unexpectedErrorText(std::string_view what);
/// The same for a caught exception; a failed allocation reads as kOutOfMemory, not as the
/// library's "std::bad_alloc".
std::string unexpectedErrorText(const std::exception& error);

inline constexpr std::string_view kOutOfMemory = "Out of memory.";

}  // namespace quendal::messages
