#include "import/measurement_file_read.h"

#include "import/cgats_table.h"
#include "text/file_error.h"
#include "text/text_file.h"

namespace quendal {

Result<std::string> readMeasurementFile(const std::string& path, Blocking blocking) {
    if (!fileExists(path)) {
        return measurementProblem("no file at \"" + path + "\"");
    }
    Result<std::string> bytes = readFileBytes(path, blocking);
    if (!bytes) {
        // The system names the file.
        return systemProblemOf(messages::kMeasurementFileError, bytes.problem().reason());
    }
    return bytes;
}

}  // namespace quendal
