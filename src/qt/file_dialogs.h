#pragma once

#include <QString>

class QComboBox;
class QFileDialog;
class QWidget;

namespace quendal::qt {

/// The open dialog: "*.den.txt" and "*" filters, an "Encoding:" selector, and no demand that
/// the chosen file exists (the open handler checks that itself). Owned by `owner`.
QFileDialog* createOpenDensityFileDialog(QWidget& owner);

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
