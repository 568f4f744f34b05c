#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "curves/ink_densities.h"

namespace quendal {

/// A ramp that has not come to rest after this many relaxation passes never will: its
/// neighbouring values have run out of double precision.
inline constexpr int kMaxCorrectionPasses = 10000;

/// A first value at or above the second is lowered to at most this density.
inline constexpr double kLowEndCeiling = 0.1;

enum class CorrectionStatus {
    InOrder,         // already rising: nothing changed
    Corrected,       // changed until every value lies strictly between its neighbours
    LeftAsMeasured,  // cannot be made to rise: restored to the measured values
};

struct CorrectionOutcome {
    CorrectionStatus status = CorrectionStatus::InOrder;
    /// The end fixes, or the changes of the busiest single pass, whichever is larger.
    std::int32_t maxErrorCount = 0;
};

/// Forces a ramp to rise strictly: fixes both ends, then sets every value that is not strictly
/// between its neighbours to their mean, pass after pass, until a pass changes nothing.
CorrectionOutcome correctRamp(DensityList& densityArray);

namespace messages {
inline constexpr std::string_view kErrorsCorrectedPrefix = "Errors corrected: ";
inline constexpr std::string_view kRampLeftAsMeasured =
    "Errors not corrected: a ramp that cannot rise was left as measured";
}  // namespace messages

/// What the corrections label says after one ramp's correction, or nothing when it is silent.
std::optional<std::string> correctionLabel(const CorrectionOutcome& outcome);

/// Corrects the four ramps one after another, in the curves file's order (cyan, magenta,
/// yellow, black). Returns what the corrections label then shows: the word of the last ramp that
/// needed a change, or nothing when every ramp already rose.
std::optional<std::string> autoCorrectInks(InkDensities& inks);

}  // namespace quendal
