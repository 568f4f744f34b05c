#include "import/measurement_file_read.h"

#include "import/measurement_file_error.h"
#include "text/text_file.h"

namespace quendal {

std::string readMeasurementFile(const std::string& path, Blocking blocking) {
    if (!fileExists(path)) {
        throw MeasurementFileError("no file at \"" + path + "\"");
    }
    Result<std::string> bytes = readFileBytes(path, blocking);
    if (!bytes) {
        throw MeasurementFileError(bytes.problem().reason());  // the system's, naming the file
    }
    return std::move(*bytes);
}

}  // namespace quendal
