#pragma once

#include <array>
#include <cstdint>

#include "input/content_problem.h"
#include "text/text_list.h"

namespace quendal {

/// Patches per ink a ramp may have: 16 k + 1 for k = 1 ... 15.
inline constexpr std::array<std::int32_t, 15> kPatchesPerInkCandidates = {
    17, 33, 49, 65, 81, 97, 113, 129, 145, 161, 177, 193, 209, 225, 241};

inline constexpr std::int32_t kInkCount = 4;

/// Patches per ink for a number of data rows, or 0 when no candidate fits. A candidate c fits
/// c * 4 to c * 5 - 1 rows; where several fit, the largest wins, so an exact count of four ramps
/// is always read as itself and rows of one ink are never taken for another's.
std::int32_t patchesPerInkForRows(std::int64_t dataRows);

/// The number of lines between the first BEGIN_DATA and the first END_DATA line (negative when
/// END_DATA comes first or is missing).
std::int64_t countDataRows(const TextList& densityText);

/// Whether the column header is present and not the first line.
bool hasColumnHeader(const TextList& densityText);

/// The patch count of a density text (four times its patches per ink), or 0 when it cannot be
/// converted.
std::int32_t detectPatchCount(const TextList& densityText);

/// Why detectPatchCount finds no patch count in `densityText`: the header missing or on the
/// first line, a data marker missing or out of order, or a number of rows no count fits.
/// Only for a text it refuses.
ContentProblem patchCountProblem(const TextList& densityText);

/// Why the data cannot start where BEGIN_DATA is: missing, or the first line. Only for a text
/// whose first BEGIN_DATA line is not past its first line.
ContentProblem beginDataProblem(const TextList& densityText);

}  // namespace quendal
