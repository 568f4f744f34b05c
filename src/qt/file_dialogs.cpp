/*
 * Builds file dialogs from a FileDialogJob, with createFileDialog as the one place where a
 * QFileDialog is made and set up. It turns the native dialog off, and the rest depends on that:
 * addEncodingSelector adds a row to the widget dialog's grid, and closeCompletionsWithDialog looks
 * for completers among its children. Callers read the results back through encodingSelector, which
 * finds the selector by its object name, and chosenPath.
 */
#include "qt/file_dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "app/control_table.h"
#include "app/encoding_entries.h"
#include "app/window_state.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

// addEncodingSelector sets this name and encodingSelector searches for it, so both must use the
// same one.
constexpr char kEncodingSelectorName[] = "comboEncoding";
constexpr char kEncodingLabelName[] = "labelEncoding";
constexpr char kEncodingLabelText[] = "Encoding:";
// The patterns "*.den.txt" and "*", each named for what it shows.
constexpr char kDensityFilesFilter[] = "Density files (*.den.txt)";
constexpr char kAllFilesFilter[] = "All files (*)";

// The file name's completion list is a window of its own: left open when Enter accepts a typed
// name, it would stay over the main window and swallow the next click.
void closeCompletionsWithDialog(QFileDialog& dialog) {
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        // The completers are looked up when the dialog finishes, so one created after this
        // connection is found too.
        for (const QCompleter* completer : dialog.findChildren<QCompleter*>()) {
            if (completer->popup() != nullptr) {
                completer->popup()->hide();
            }
        }
    });
}

void addEncodingSelector(QFileDialog& dialog) {
    auto* selector = new QComboBox(&dialog);
    selector->setObjectName(kEncodingSelectorName);
    // Items are added in table order, so the selector's index is also the index into
    // kEncodingEntries.
    for (const EncodingEntry& entry : kEncodingEntries) {
        selector->addItem(fromUtf8(entry.title));
    }
    selector->setCurrentIndex(0);

    auto* label = new QLabel(kEncodingLabelText, &dialog);
    label->setObjectName(kEncodingLabelName);
    label->setBuddy(selector);

    // The widget-based dialog lays its rows out in a grid: label column, then field column.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // rowCount() is the first row past those in use, so nothing the dialog has placed is
        // covered.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(selector, row, 1);
    }
}

}  // namespace

QFileDialog* createFileDialog(QWidget& owner, const FileDialogJob& job) {
    auto* dialog = new QFileDialog(&owner);
    dialog->setObjectName(QString::fromLatin1(job.name));
    dialog->setWindowTitle(fromUtf8(job.title));
    // Qt wants this option set before the other properties. It also gives the dialog the layout
    // that addEncodingSelector extends.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(job.acceptMode);
    dialog->setFileMode(job.fileMode);
    // The job's flag and Qt's have opposite senses: confirmOverwrite = false switches
    // DontConfirmOverwrite on.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !job.confirmOverwrite);
    if (!job.filters.isEmpty()) {
        dialog->setNameFilters(job.filters);
        dialog->selectNameFilter(job.filters.first());
    }
    dialog->setDefaultSuffix(job.defaultSuffix);
    if (!job.offeredName.isEmpty()) {
        dialog->selectFile(job.offeredName);
    }
    closeCompletionsWithDialog(*dialog);
    return dialog;
}

QFileDialog* createOpenDensityFileDialog(QWidget& owner) {
    // The name travels as a bare character pointer, so kOpenDialogName must refer to
    // null-terminated text.
    QFileDialog* dialog =
        createFileDialog(owner, {.name = kOpenDialogName.data(),
                                 .title = kOpenDensityFileTitle,
                                 .filters = QStringList{kDensityFilesFilter, kAllFilesFilter}});
    addEncodingSelector(*dialog);
    return dialog;
}

// `name` is copied into the object name as Latin-1, so it need not outlive the call.
QFileDialog* createCompareWithDialog(QWidget& owner, const char* name) {
    QFileDialog* dialog = createFileDialog(
        owner, {.name = name,
                .title = kCompareWithTitle,
                .filters = QStringList{
                    "Earlier runs (*.den.txt *calibrationCurves *.txt *.cgats *.it8 *.ti3)",
                    kDensityFilesFilter, "Calibration curves files (*calibrationCurves)",
                    "Measurement files (*.txt *.cgats *.it8 *.ti3)", kAllFilesFilter}});
    addEncodingSelector(*dialog);
    return dialog;
}

QFileDialog* createSaveCalibrationCurvesDialog(QWidget& owner) {
    // No filter, no extension added, and an existing file is replaced without a question.
    return createFileDialog(owner, {.name = kSaveDialogName.data(),
                                    .title = kSaveCalibrationCurvesTitle,
                                    .acceptMode = QFileDialog::AcceptSave,
                                    .offeredName = fromUtf8(kDefaultCalibrationFileName),
                                    .confirmOverwrite = false});
}

QComboBox* encodingSelector(const QFileDialog& dialog) {
    // Gives null for a dialog made without the selector, such as the save dialog.
    return dialog.findChild<QComboBox*>(kEncodingSelectorName);
}

QString chosenPath(const QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    // Where several files were chosen, this returns the first and leaves out the others.
    return files.isEmpty() ? QString() : files.first();
}

void offerAgain(QFileDialog& dialog, const QString& path) {
    dialog.selectFile(path);
}

}  // namespace quendal::qt
