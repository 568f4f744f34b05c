#pragma once

#include <cstddef>

#include "app/curves_control_table.h"

// Child window identifiers of the Curves window, numbered after its control table, and its
// window class, the way a test in another process finds them.

namespace quendal::win32 {

inline constexpr wchar_t kCurvesWindowClass[] = L"QuendalCurves";
inline constexpr int kCurvesFirstId = 2001;

constexpr int curvesControlId(CurvesControl control) {
    return kCurvesFirstId + static_cast<int>(control);
}

inline constexpr int kIdCompareWith = curvesControlId(CurvesControl::buttonCompareWith);
inline constexpr int kIdClearComparison = curvesControlId(CurvesControl::buttonClearComparison);
inline constexpr int kIdExport = curvesControlId(CurvesControl::buttonExport);
inline constexpr int kIdPrint = curvesControlId(CurvesControl::buttonPrint);
// The chart's text is its text alternative.
inline constexpr int kIdCurvesChart = curvesControlId(CurvesControl::curvesChart);
inline constexpr int kIdRampReport = curvesControlId(CurvesControl::rampReport);

}  // namespace quendal::win32
