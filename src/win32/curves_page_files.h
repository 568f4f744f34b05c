#pragma once

#include <windows.h>

#include <string>

#include "app/curves_page.h"
#include "text/problem.h"

namespace quendal::win32 {

/// The page's size in pixels at `dotsPerInch`: Letter where the user's regional settings
/// measure in inches, A4 elsewhere.
SIZE pagePixels(int dotsPerInch);

/// Writes `page` as a PNG at 150 dots per inch through the Windows Imaging Component. The file
/// appears whole or not at all: it is written beside its place and then moved there. A problem,
/// naming the file, with the reason when it cannot be written.
Result<void> writePngPage(const std::wstring& path, const CurvesPage& page);

/// Writes `page` as a one-page PDF holding it drawn at 300 dots per inch, through the chart
/// writer module's libharu (loaded only now), titled `title`. The file appears whole or not at
/// all, as the density files are saved. A problem, naming the file, with the reason when it
/// cannot be written, the module not loaded among them.
Result<void> writePdfPage(const std::wstring& path, const CurvesPage& page,
                          const std::string& title);

/// Prints `page` through the print dialog (PrintDlgEx) on one sheet; done when the user
/// cancels. A problem with the reason when it cannot be printed.
Result<void> printCurvesPage(HWND owner, const CurvesPage& page, const std::wstring& documentName);

}  // namespace quendal::win32
