#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "curves/step_ladder.h"
#include "import/ink_ramps.h"

namespace quendal {

/// How far a measured level may lie from a step's coverage and still be that step. Coverages
/// read from a template are exact; one written as an 8-bit level (level * 100 / 255, two
/// decimals) is off by half a level, 0.196 %, and the rounding of the decimals, 0.005 %, at most.
/// Steps lie 100 / 256 = 0.39 % apart at least; the nearest level is the step's, and no level is
/// two steps'.
inline constexpr double kLadderSlack = kStepSlack * 100.0;

/// The coverages in percent of the steps of the ladder of `steps` patches, as the curves file
/// pairs them with its device values.
std::vector<double> ladderPercents(std::int32_t steps);

/// The index among `levels` of each step of the ladder of `steps` patches, in step order: the
/// nearest level within kLadderSlack, a different one for each step. None when a step's
/// coverage is not measured.
std::optional<std::vector<std::size_t>> ladderLevels(const std::vector<RampLevel>& levels,
                                                     std::int32_t steps);

/// The patches per ink whose ladder's coverages are every ink's measured levels, paper aside,
/// and no others; none when no ladder is.
std::optional<std::int32_t> measuredLadder(const PerInk<std::vector<RampLevel>>& levels);

}  // namespace quendal
