#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/curves_platform.h"
#include "qt/modal_seams.h"

class QFileDialog;
class QWidget;

// How the Qt front answers the Curves window's buttons: its export dialog, and the page drawn
// into a file or onto the printer.

namespace quendal::qt {

inline constexpr char kExportDialogName[] = "dlgExportCurves";

/// The extension a name filter of the export dialog stands for: "pdf" for "PDF (*.pdf)".
QString exportFilterSuffix(const QString& nameFilter);

/// The export dialog, PDF, SVG and PNG its types, owned by `owner` and not yet shown.
QFileDialog* createExportDialog(QWidget& owner);

/// Runs the export dialog through `seams`, offering `offered` as a file of `type`.
std::optional<ExportChoice> runExportDialog(QFileDialog& dialog, const ModalSeams& seams,
                                            const std::string& offered, PageFormat type);

/// Writes `page` to `path` as `format` on the user's region's paper.
Result<void> writeCurvesPage(const std::string& path, PageFormat format, const CurvesPage& page);

/// Prints `page` as document `title` through the print dialog, run through `seams` over
/// `parent`.
Result<void> printCurvesPage(QWidget& parent, const ModalSeams& seams, const CurvesPage& page,
                             const std::string& title);

}  // namespace quendal::qt
