#include "cli/print_import.h"

#include <stdexcept>

#include "app/messages.h"
#include "cli/console_report.h"
#include "import/measurement_file_error.h"
#include "import/measurement_file_read.h"
#include "import/print_average.h"
#include "text/text_file.h"

namespace quendal::cli {

std::string standardInputBytes() {
    Result<std::string> bytes = readStandardInput();
    if (!bytes) {
        throw MeasurementFileError(bytes.problem().reason());
    }
    return std::move(*bytes);
}

std::optional<ImportedMeasurements> importPrints(const std::vector<std::string>& prints,
                                                 const ImportOptions& options) {
    std::vector<PrintFile> files;
    for (const std::string& print : prints) {
        try {
            files.push_back({std::string(inputName(print)),
                             print == kStandardInputPath
                                 ? standardInputBytes()
                                 : readMeasurementFile(print, Blocking::Allowed)});
        } catch (const std::runtime_error& error) {
            report(print, messages::kMeasurementFileError, error.what());
            return std::nullopt;
        }
    }
    try {
        return importAveraged(files, options);
    } catch (const PrintFileError& error) {
        report(prints[error.file()], messages::kMeasurementFileError, error.reason());
        return std::nullopt;
    }
}

}  // namespace quendal::cli
