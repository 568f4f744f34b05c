#include "import/import_measurements.h"
#include "import/print_average.h"

namespace quendal {

// This build has no Little CMS, the CGATS parser the import reads with.
ImportedMeasurements importMeasurements(std::string_view, const ImportOptions&, std::string_view) {
    throw MeasurementFileError("importing measurement files is not available in this build");
}

ImportedMeasurements importAveraged(const std::vector<PrintFile>& prints, const ImportOptions&) {
    throw PrintFileError(0, prints.empty() ? std::string() : prints.front().name,
                         "importing measurement files is not available in this build");
}

ChartTemplate readChartTemplate(std::string_view, std::string_view) {
    throw MeasurementFileError("importing measurement files is not available in this build");
}

bool importAvailable() {
    return false;
}

}  // namespace quendal
