#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/curves_page.h"
#include "app/page_writer.h"
#include "app/platform.h"
#include "text/problem.h"

namespace quendal {

/// What the export dialog chose: the name as typed or picked, and the file type chosen beside
/// it.
struct ExportChoice {
    std::string path;
    PageFormat type = PageFormat::Pdf;
};

/// What the Curves window's handlers need of a front beyond its Platform (whose boxes and
/// dialogs sit over the Curves window): the dialogs of its buttons and the drawing of the page,
/// each given as the front does it.
struct CurvesPlatform {
    /// The page formats the front draws, in the order its export dialog lists them.
    std::span<const PageFormat> pageFormats;
    /// "Compare With...": the open dialog with its encodings, captioned "Compare With an Earlier
    /// Run", its filters what a lab keeps of one (density, calibration curves and measurement
    /// files) and all files, starting as the DialogStart asks.
    std::function<OpenDialogResult(const DialogStart&)> openEarlierRunDialog;
    /// "Export...": the export dialog, offering a path as a file of a type; nothing when
    /// cancelled.
    std::function<std::optional<ExportChoice>(const std::string& offered, PageFormat type)>
        exportPageDialog;
    /// Writes the page to a path in a format, titled where the format holds a title; the file
    /// appears whole or not at all. A problem's reason names the file.
    std::function<Result<void>(const std::string& path, PageFormat format, const CurvesPage& page,
                               const std::string& title)>
        writePage;
    /// Prints the page as the titled document through the print dialog; cancelled is done too.
    std::function<Result<void>(const CurvesPage& page, const std::string& title)> printPage;
};

}  // namespace quendal
