#pragma once

#include <string_view>

namespace quendal {

/// Refuses (MeasurementFileError naming line and keyword) a NUMBER_OF_FIELDS or NUMBER_OF_SETS
/// that is not a count, or that asks for more fields or values than the file's bytes can hold,
/// before the parser allocates for them. `text` has LF line ends and mended headers.
void checkHeaderCounts(std::string_view text);

}  // namespace quendal
