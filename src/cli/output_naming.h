#pragma once

#include <string>

namespace quendal::cli {

inline constexpr char kCalibrationSuffix[] = "_calibrationCurves";

/// The calibration curves file name for a density file: its own name with ".den.txt" (in any
/// letter case) or else its last extension dropped, and "_calibrationCurves" appended.
std::string calibrationNameFor(const std::string& densityPath);

}  // namespace quendal::cli
