#include "cli/print_import.h"

#include "app/messages.h"
#include "cli/console_report.h"
#include "import/measurement_file_read.h"
#include "import/print_average.h"
#include "text/text_file.h"

namespace quendal::cli {

std::optional<ImportedMeasurements> importPrints(const std::vector<std::string>& prints,
                                                 const ImportOptions& options) {
    std::vector<PrintFile> files;
    for (const std::string& print : prints) {
        const std::string name(inputName(print));
        Result<std::string> bytes = print == kStandardInputPath
                                        ? readStandardInput()
                                        : readMeasurementFile(print, Blocking::Allowed);
        if (!bytes) {
            reportProblem(print, bytes.problem().titled(messages::kMeasurementFileError), name);
            return std::nullopt;
        }
        files.push_back({name, std::move(*bytes)});
    }
    std::size_t failed = 0;
    Result<ImportedMeasurements> imported = importAveraged(files, options, &failed);
    if (!imported) {
        reportProblem(prints[failed], imported.problem(), files[failed].name);
        return std::nullopt;
    }
    return std::move(*imported);
}

}  // namespace quendal::cli
