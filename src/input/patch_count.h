#pragma once

#include <array>
#include <cstdint>

#include "input/ink.h"
#include "input/problem.h"
#include "text/text_list.h"

namespace quendal {

/// Patches per ink a ramp may have: 16 k + 1 for k = 1 ... 15.
inline constexpr std::array<std::int32_t, 15> kPatchesPerInkCandidates = {
    17, 33, 49, 65, 81, 97, 113, 129, 145, 161, 177, 193, 209, 225, 241};

/// Patches per ink for a number of data rows, or 0 when no candidate fits. A candidate c fits
/// c * 4 to c * 5 - 1 rows; where several fit, the largest wins, so an exact count of four ramps
/// is always read as itself and rows of one ink are never taken for another's.
std::int32_t patchesPerInkForRows(std::int64_t dataRows);

/// The patches per ink of a patch count: a quarter of it, rounded to the nearest integer.
std::int32_t patchesPerInkOf(std::int32_t patchCount);

/// The number of lines between the first BEGIN_DATA and the first END_DATA line (negative when
/// END_DATA comes first or is missing).
std::int64_t countDataRows(const TextList& densityText);

/// The patch count of a density text (four times its patches per ink), or why it has none: the
/// column header missing or on the first line, a data marker missing or out of order, or a
/// number of rows no count fits. The problem is "Density (input) file error." and disables the
/// build button.
Result<std::int32_t> detectPatchCount(const TextList& densityText);

/// Where the data rows start: the index of the first BEGIN_DATA line, or why they cannot start
/// there (missing, or the first line), which ends a build and keeps the build button's state.
Result<std::int64_t> findDataStart(const TextList& densityText);

}  // namespace quendal
