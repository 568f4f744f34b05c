#pragma once

// Child window identifiers of the Curves window, and its window class, the way a test in
// another process finds them.

namespace quendal::win32 {

inline constexpr wchar_t kCurvesWindowClass[] = L"QuendalCurves";
inline constexpr wchar_t kCurvesWindowCaption[] = L"Curves";
inline constexpr int kIdCompareWith = 2001;
inline constexpr int kIdClearComparison = 2002;
inline constexpr int kIdExport = 2003;
inline constexpr int kIdPrint = 2004;
inline constexpr int kIdCurvesChart = 2010;  // its text is the chart's text alternative
inline constexpr int kIdRampReport = 2011;

}  // namespace quendal::win32
