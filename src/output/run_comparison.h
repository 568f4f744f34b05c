#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "curves/ink_densities.h"
#include "curves/ramp_comparison.h"
#include "curves/step_ladder.h"
#include "output/curves_file.h"
#include "output/ramp_report_text.h"
#include "text/text_list.h"

namespace quendal {

/// How the four ramps of a build differ from those of an earlier one, on the current build's
/// step ladder.
struct RunComparison {
    struct InkDifference {
        std::string_view ink;  // the curves file's word for it
        RampDifference difference;
    };
    std::vector<LadderStep> ladder;             // of the current build
    std::size_t earlierSteps = 0;               // steps per ink of the earlier build
    std::array<InkDifference, kInkCount> inks;  // in the curves file's order
};

/// Compares each ink's densities with the earlier build's, at the coverage fractions of
/// `ladder`: current minus earlier. An earlier build of another step count is read at those
/// fractions off the monotone curve through its own. Every list holds one density per step of
/// its ladder; otherwise a problem, as compareRamp gives it.
Result<RunComparison> compareRuns(const std::vector<LadderStep>& ladder,
                                  const InkDensities& current,
                                  const std::vector<LadderStep>& earlierLadder,
                                  const InkDensities& earlier);

/// Differences within this of the tolerance count as within it: the readings are decimals that
/// binary doubles hold only nearly, far finer than the 0.001 a density is written to.
inline constexpr double kToleranceSlack = 1e-9;

/// Whether any step of any ink differs by more than `tolerance`.
bool exceedsTolerance(const RunComparison& comparison, double tolerance);

/// The comparison as a plain table, in the ramp report's number forms: a title naming the
/// earlier file, each ink's largest absolute difference with its step and the mean absolute
/// difference, then every step's difference per ink beside its coverage fraction.
TextList comparisonLines(const RunComparison& comparison, std::string_view earlierName,
                         const RealFormatter& formatReal);

}  // namespace quendal
