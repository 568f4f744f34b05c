#pragma once

#include <optional>
#include <string>

#include "app/window_state.h"
#include "output/curves_file.h"
#include "output/earlier_run.h"
#include "output/ramp_report_text.h"
#include "text/text_list.h"

namespace quendal {

/// What an exported or printed page of the curves holds, all but the drawing: a heading naming
/// the product and its version, the density file, the date and whether auto-correction ran;
/// the ramps to draw; and the report under them.
struct CurvesPage {
    TextList heading;
    BuiltCurves curves;
    std::optional<EarlierRun> earlier;  // drawn dashed beside the ramps when given
    TextList report;
    std::string decimalSeparator = ".";  // the user's: the report's and the axes' numbers
};

/// The ramp report of `curves`, followed (after an empty line) by the comparison with
/// `earlier` when there is one: the text under the chart, in the window and on the page.
TextList curvesReportLines(const BuiltCurves& curves, const EarlierRun* earlier,
                           const RealFormatter& formatReal);

/// The page for the curves built from the density file `inputName` on `date`, its numbers
/// written with `decimalSeparator`.
CurvesPage curvesPage(const std::string& inputName, const std::string& date,
                      const BuiltCurves& curves, const EarlierRun* earlier,
                      const std::string& decimalSeparator);

}  // namespace quendal
