#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "output/conversion.h"
#include "output/curves_file.h"
#include "text/text_list.h"

namespace quendal {

/// Formats a real by pattern under the regional decimal separator.
using RealFormatter = std::function<std::string(std::string_view pattern, double value)>;

/// formatReal under `decimalSeparator`, the regional one.
RealFormatter realFormatter(std::string decimalSeparator);

/// The ramp report of a build as a plain table, in the curves file's ink order: a title naming
/// the densities described (as measured, smoothed, auto-corrected) and the steps per ink; one row
/// per ink (lowest, highest, range, how many steps do not rise); every step that does not rise
/// with its density and the one before, and where it was measured on the chart when known, or a
/// line saying every step rises; where each ink stops rising (less than kInkStopShare of its
/// range above), with the suggested limit; and after smoothing, its change at every step.
/// Densities are formatted as in the curves file ("0.000" under the regional decimal separator);
/// columns are padded with blanks.
TextList rampReportLines(const BuiltCurves& curves, const RealFormatter& formatReal);

}  // namespace quendal
