#pragma once

#include <string_view>

#include "text/problem.h"

// The density road's problems: the first lines of the boxes users are told about. Result and
// Problem themselves are the text floor's, so that every floor of the core fails alike.

namespace quendal {

namespace messages {

// First lines of the error box: the failures users are told about.
inline constexpr std::string_view kDensityFileError = "Density (input) file error.";
inline constexpr std::string_view kDensityFileNotSelected = "Density (input) file not selected.";
inline constexpr std::string_view kIncorrectNumberOfPatches =
    "Incorrect number of patches in file.";
inline constexpr std::string_view kDensityCalculationError = "Density (input) calculation error.";
inline constexpr std::string_view kCalibrationFileError =
    "Quendal Calibration (output) file error.";
inline constexpr std::string_view kMeasurementFileError = "Measurement file error.";
inline constexpr std::string_view kDensityFileSaveError = "Density (output) file error.";
inline constexpr std::string_view kTargetChartFileError = "Target chart (output) file error.";
inline constexpr std::string_view kDroppedFilesError = "Dropped files not opened.";
/// Not a failure: the curves are made and may be saved, but their ramps fall.
inline constexpr std::string_view kRampsFall = "Density ramps fall where they should rise.";

}  // namespace messages

}  // namespace quendal
