#pragma once

#include <string>

#include "text/native_file.h"

namespace quendal {

/// The bytes of the measurement file at `path`. A missing file is a MeasurementFileError
/// ("no file at ..."), as is any other failure to read, with the system's reason.
std::string readMeasurementFile(const std::string& path, Blocking blocking);

}  // namespace quendal
