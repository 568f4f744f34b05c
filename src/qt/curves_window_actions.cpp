// What the Curves window's buttons do: compare with an earlier file, export and print the page.

#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>
#include <stdexcept>

#include "app/earlier_run_boxes.h"
#include "app/encoding_entries.h"
#include "app/messages.h"
#include "qt/curves_page_painter.h"
#include "qt/curves_window.h"
#include "qt/file_dialogs.h"
#include "qt/page_files.h"
#include "qt/qt_text.h"
#include "text/todays_date.h"

namespace quendal::qt {
namespace {

constexpr char kPageNotWritten[] = "The curves page could not be written.";
constexpr char kPageNotPrinted[] = "The curves page could not be printed.";
constexpr char kPageTypeRefused[] = "The curves page can be written as PNG, PDF or SVG only.";
constexpr char kPageTypeReason[] =
    ": end the name with .png, .pdf or .svg, or with no extension "
    "to take the chosen file type's";

QString chosenFilterSuffix(const QFileDialog& dialog) {
    return exportFilterSuffix(dialog.selectedNameFilter());
}

}  // namespace

void CurvesWindow::compareWithChosenFile() {
    if (!curves_) {
        return;
    }
    const OpenDialogResult choice = platform_.openEarlierRunDialog({inputPath_, {}});
    if (!choice.accepted) {
        return;
    }
    try {
        std::optional<EarlierRun> earlier =
            readEarlierRun(platform_, choice.path, encodingOfEntry(choice.encodingIndex), *curves_);
        if (earlier) {
            compareWith(std::move(*earlier));
        }
    } catch (const std::exception& error) {
        platform_.unexpectedErrorBox(messages::unexpectedErrorText(error));
    }
}

void CurvesWindow::compareWith(EarlierRun earlier) {
    earlier_ = std::move(earlier);
    redraw();
}

void CurvesWindow::clearComparison() {
    earlier_.reset();
    redraw();
}

CurvesPage CurvesWindow::page() const {
    if (!curves_) {
        throw std::logic_error("no curves are shown");
    }
    return curvesPage(inputName_, todaysDate(), *curves_, earlier_ ? &*earlier_ : nullptr,
                      platform_.locale().decimalSeparator);
}

void CurvesWindow::exportPage() {
    if (!curves_) {
        return;
    }
    QFileDialog& dialog = exportDialog_.get();
    suggestExportName(dialog);
    if (seams_.runModal(dialog) != QDialog::Accepted) {
        return;
    }
    const QString chosen = chosenPath(dialog);
    if (chosen.isEmpty()) {
        return;
    }
    const std::optional<QString> path = pageFileName(chosen, chosenFilterSuffix(dialog));
    if (!path) {
        platform_.errorBox(messages::errorBoxText(kPageTypeRefused),
                           toFileName(QFileInfo(chosen).fileName()) + kPageTypeReason);
        return;
    }
    offerAgain(dialog, *path);
    try {
        writePageFile(*path, *pageFormatOf(toFileName(*path)), page(),
                      pageSizeFor(QLocale::system()));
    } catch (const std::runtime_error& error) {
        platform_.errorBox(messages::errorBoxText(kPageNotWritten),
                           toFileName(*path) + ": " + error.what());
    }
}

// Each density file is first offered a page named after it, in its folder; after that, the
// user's own choice for it.
void CurvesWindow::suggestExportName(QFileDialog& dialog) {
    if (suggestedFor_ == inputPath_) {
        return;
    }
    suggestedFor_ = inputPath_;
    offerAgain(dialog, suggestedPageName(fromFileName(inputPath_), chosenFilterSuffix(dialog)));
}

void CurvesWindow::printPage() {
    if (!curves_) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(pageSizeFor(QLocale::system()));
    printer.setDocName(QStringLiteral("Curves of ") + fromUtf8(inputName_));
    QPrintDialog dialog(&printer, this);
    if (seams_.runModal(dialog) != QDialog::Accepted) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        platform_.errorBox(messages::errorBoxText(kPageNotPrinted),
                           printer.printerName().toStdString());
        return;
    }
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    paintCurvesPage(painter, QRectF(QPointF(0, 0), paper.size()), page());
    painter.end();
}

}  // namespace quendal::qt
