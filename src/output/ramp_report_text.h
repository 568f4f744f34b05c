#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "curves/ink_densities.h"
#include "output/curves_file.h"
#include "text/text_list.h"

namespace quendal {

/// Which densities a report describes: with auto-correction on, the corrected ones are written.
enum class RampSource { Measured, AutoCorrected };

/// Formats a real by pattern under the regional decimal separator.
using RealFormatter = std::function<std::string(std::string_view pattern, double value)>;

/// formatReal under `decimalSeparator`, the regional one.
RealFormatter realFormatter(std::string decimalSeparator);

/// The ramp report of the four inks as a plain table, in the curves file's ink order: a title
/// naming the densities and the steps per ink, one row per ink (lowest, highest, range, how many
/// steps do not rise), then every step that does not rise with its density and the one before,
/// or a line saying every step rises. Densities are formatted as in the curves file ("0.000"
/// under the regional decimal separator); columns are padded with blanks.
TextList rampReportLines(const InkDensities& inks, RampSource source,
                         const RealFormatter& formatReal);

}  // namespace quendal
