/*
 * Turns the export dialog's answer into a path and a page format, and draws a page into a file or
 * onto a printer. createExportDialog builds the dialog and runExportDialog prepares it for a run;
 * both rely on the texts of exportFilters, from which the suffixes are read back. Writing and
 * printing report trouble through a Result, and a cancelled dialog is not counted as trouble.
 */
#include "qt/curves_window_actions.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

#include "app/page_file_names.h"
#include "qt/curves_page_painter.h"
#include "qt/file_dialogs.h"
#include "qt/page_files.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr char kExportDialogTitle[] = "Export the Curves Page";

QStringList exportFilters() {
    return {QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
            QStringLiteral("PNG (*.png)")};
}

}  // namespace

QString exportFilterSuffix(const QString& nameFilter) {
    // Takes what follows the first "*." and drops the closing parenthesis: "PDF (*.pdf)" gives
    // "pdf)", then "pdf". The filter must hold one such pattern, as chopped(1) needs a character
    // to drop.
    return nameFilter.section(QStringLiteral("*."), 1).chopped(1);
}

QFileDialog* createExportDialog(QWidget& owner) {
    QFileDialog* dialog = createFileDialog(owner, {.name = kExportDialogName,
                                                   .title = kExportDialogTitle,
                                                   .acceptMode = QFileDialog::AcceptSave,
                                                   .filters = exportFilters(),
                                                   .defaultSuffix = QStringLiteral("pdf")});
    // A name typed without an extension takes the one of the chosen file type; a name offered
    // with one of the three follows the type chosen.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        const QString suffix = exportFilterSuffix(filter);
        dialog->setDefaultSuffix(suffix);
        const QStringList typed = dialog->selectedFiles();
        // With SVG chosen, "run.2.pdf" becomes "run.2.svg": completeBaseName drops the last
        // extension alone. A name of no known page format is left as typed.
        if (typed.size() == 1 && pageFormatOf(toFileName(typed.first()))) {
            const QFileInfo name(typed.first());
            dialog->selectFile(name.completeBaseName() + QLatin1Char('.') + suffix);
        }
    });
    return dialog;
}

std::optional<ExportChoice> runExportDialog(QFileDialog& dialog, const ModalSeams& seams,
                                            const std::string& offered, PageFormat type) {
    const QString suffix = fromUtf8(pageExtension(type));
    for (const QString& filter : exportFilters()) {
        if (exportFilterSuffix(filter) == suffix) {
            dialog.selectNameFilter(filter);
        }
    }
    dialog.setDefaultSuffix(suffix);
    offerAgain(dialog, fromFileName(offered));
    if (seams.runModal(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    // The format follows the selected filter, not the typed name; `type` stands in when the filter
    // gives none.
    const std::optional<PageFormat> chosen =
        pageFormatOf("." + toFileName(exportFilterSuffix(dialog.selectedNameFilter())));
    return ExportChoice{toFileName(chosenPath(dialog)), chosen.value_or(type)};
}

Result<void> writeCurvesPage(const std::string& path, PageFormat format, const CurvesPage& page) {
    try {
        writePageFile(fromFileName(path), format, page, pageSizeFor(QLocale::system()));
    } catch (const std::runtime_error& error) {
        return failureOf(path + ": " + error.what());
    }
    return {};
}

Result<void> printCurvesPage(QWidget& parent, const ModalSeams& seams, const CurvesPage& page,
                             const std::string& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(pageSizeFor(QLocale::system()));
    printer.setDocName(fromUtf8(title));
    QPrintDialog dialog(&printer, &parent);
    if (seams.runModal(dialog) != QDialog::Accepted) {
        // Cancelling returns the same empty success as a finished print.
        return {};
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return failureOf(printer.printerName().toStdString());
    }
    // Read after the dialog, where the paper may have changed. The painter's origin already lies
    // at the corner of the printable area, so its size is used without its offset.
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    paintCurvesPage(painter, QRectF(QPointF(0, 0), paper.size()), page);
    painter.end();
    return {};
}

}  // namespace quendal::qt
