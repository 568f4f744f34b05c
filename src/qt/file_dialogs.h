#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace quendal::qt {

inline constexpr char kOpenDensityFileTitle[] = "Open Density File";
inline constexpr char kSaveCalibrationCurvesTitle[] = "Save Quendal Calibration Curves";

/// What a file dialog is for. Every file dialog of the window is made from one by
/// createFileDialog, so that each is titled after its job and gets the same mends.
struct FileDialogJob {
    const char* name = "";   // the dialog's object name
    const char* title = "";  // after the job: "Import Measurements", never a bare "Open"
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QStringList filters{};         // the first is selected; none shows every file
    QString defaultSuffix{};       // added to a name typed without an extension
    QString offeredName{};         // the name a save dialog offers before anything was chosen
    bool confirmOverwrite = true;  // a save dialog asks before replacing a file
};

/// Qt's own widget dialog for `job`, owned by `owner` and not yet shown: the only one that can
/// carry the encoding selector and behaves the same on every desktop.
QFileDialog* createFileDialog(QWidget& owner, const FileDialogJob& job);

/// The open dialog: "Density files (*.den.txt)" and "All files (*)" filters, an "Encoding:"
/// selector, and no demand that the chosen file exists (the open handler checks that itself). Owned
/// by `owner`.
QFileDialog* createOpenDensityFileDialog(QWidget& owner);

inline constexpr char kCompareWithTitle[] = "Compare With an Earlier Run";

/// The "Compare With..." dialog, named `name`: everything a lab keeps of an earlier run first
/// (density, calibration curves and measurement files), then each kind, then all files; the
/// "Encoding:" selector for files without a byte-order mark. Owned by `owner`.
QFileDialog* createCompareWithDialog(QWidget& owner, const char* name);

/// The save dialog: offers "densitometry_calibrationCurves", adds no extension and replaces an
/// existing file without asking. Owned by `owner`.
QFileDialog* createSaveCalibrationCurvesDialog(QWidget& owner);

/// The "Encoding:" selector of an open dialog made above.
QComboBox* encodingSelector(const QFileDialog& dialog);

/// The path an accepted dialog chose, or an empty text when it has none.
QString chosenPath(const QFileDialog& dialog);

/// Makes the dialog offer `path` when it opens again.
void offerAgain(QFileDialog& dialog, const QString& path);

}  // namespace quendal::qt
