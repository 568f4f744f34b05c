#pragma once

#include <string>

#include "input/problem.h"
#include "text/native_file.h"

namespace quendal {

/// The bytes of the measurement file at `path`, or the problem: "no file at ..." when there is
/// none, else the system's reason for not reading it.
Result<std::string> readMeasurementFile(const std::string& path, Blocking blocking);

}  // namespace quendal
