#include "import/measurement_file_read.h"

#include "import/measurement_file_error.h"
#include "text/text_file.h"

namespace quendal {

std::string readMeasurementFile(const std::string& path, Blocking blocking) {
    if (!fileExists(path)) {
        throw MeasurementFileError("no file at \"" + path + "\"");
    }
    return readFileBytes(path, blocking);
}

}  // namespace quendal
