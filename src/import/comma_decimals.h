#pragma once

#include <string>

namespace quendal {

/// Makes the decimal commas of a measurement file's data blocks full stops, in place, where a
/// block writes every decimal number with a comma; a block that writes some with a comma and
/// some with a full stop is refused (MeasurementFileError naming the line and field). Returns
/// whether any block had its commas read as decimal separators. `text` has LF line ends; only
/// commas change, so lines and lengths stay.
bool readCommaDecimals(std::string& text);

}  // namespace quendal
