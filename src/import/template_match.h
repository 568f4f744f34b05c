#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/cgats_table.h"
#include "import/chart_template.h"
#include "import/ink_ramps.h"

namespace quendal {

/// A row of a measurement file that is a patch of one ink at a coverage in percent, or paper.
struct RampPatch {
    int row = 0;
    std::optional<Ink> ink;  // none for paper
    double percent = 0.0;
    std::string place;  // where it lies on the printed chart ("C5"); empty when unnamed
};

/// Where a measurement file's device values may stray from the template's coverages: written as
/// whole percents they are off by half a percent at most.
inline constexpr double kRoundedDeviceValue = 0.5;

/// The file's patches as the chart template prints them, with the template's exact coverages.
/// Each row is found by its SAMPLE_LOC, else its SAMPLE_NAME where every row's is one of the
/// template's locations, else its SAMPLE_ID, else its SAMPLE_NAME: a whole number is the
/// template's SAMPLE_ID, any other word its SAMPLE_LOC (any letter case). None when the
/// file has none of these fields. A problem names the file (`fileName`, when
/// given), the patch and the template when a row is not on the template, when its CMYK values
/// stray from the template's by more than kRoundedDeviceValue, or when a level of the template
/// is measured by no row.
Result<std::optional<std::vector<RampPatch>>> templatePatches(const CgatsTable& table,
                                                              const ChartTemplate& chart,
                                                              std::string_view fileName);

/// One print of one chart rises along its template's ramps, reading noise aside: where more
/// than a quarter of the steps of the four ramps fall (rampFalls, curves/ramp_falls.h), the
/// patches were found on another chart's template (another seed lays them out elsewhere) and
/// the problem says so, naming the file (`fileName`, when given), the template and how many
/// steps of each ink fall. `levels` run from paper up.
std::optional<Problem> checkRisesAlongTemplate(const PerInk<std::vector<RampLevel>>& levels,
                                               const ChartTemplate& chart,
                                               std::string_view fileName);

}  // namespace quendal
