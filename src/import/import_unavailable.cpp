#include "import/import_measurements.h"

namespace quendal {

// This build has no Little CMS, the CGATS parser the import reads with.
ImportedMeasurements importMeasurements(std::string_view, const ImportOptions&) {
    throw MeasurementFileError("importing measurement files is not available in this build");
}

bool importAvailable() {
    return false;
}

}  // namespace quendal
