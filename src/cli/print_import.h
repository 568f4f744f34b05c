#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/import_measurements.h"

namespace quendal::cli {

/// Imports the measurement files of several prints as one (--average); a file that cannot be
/// read or averaged is reported on standard error under its own name, and nothing is returned.
std::optional<ImportedMeasurements> importPrints(const std::vector<std::string>& prints,
                                                 const ImportOptions& options);

}  // namespace quendal::cli
