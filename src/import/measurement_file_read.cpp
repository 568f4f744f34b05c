#include "import/measurement_file_read.h"

#include "import/cgats_table.h"
#include "text/file_error.h"
#include "text/text_file.h"

namespace quendal {

Result<std::string> readMeasurementFile(const std::string& path, Blocking blocking) {
    if (!fileExists(path)) {
        return measurementProblem("no file at \"" + path + "\"");
    }
    try {
        return readFileBytes(path, blocking);
    } catch (const std::runtime_error& error) {
        // The system names the file.
        return systemProblemOf(messages::kMeasurementFileError, error.what());
    }
}

}  // namespace quendal
