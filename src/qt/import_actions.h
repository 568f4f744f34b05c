#pragma once

#include <QString>
#include <vector>

class QAbstractScrollArea;
class QAction;
class QFileDialog;
class QWidget;

namespace quendal::qt {

inline constexpr char kImportMeasurementsText[] = "Import Measurements...";
inline constexpr char kImportMeasurementsName[] = "actionImportMeasurements";
inline constexpr char kImportMeasurementsShortcut[] = "Ctrl+I";
inline constexpr char kSaveDensityFileText[] = "Save Density File...";
inline constexpr char kSaveDensityFileName[] = "actionSaveDensityFile";
inline constexpr char kSaveDensityFileShortcut[] = "Ctrl+S";
inline constexpr char kImportDialogName[] = "dlgImportMeasurements";
inline constexpr char kImportMeasurementsTitle[] = "Import Measurements";
inline constexpr char kSaveDensityFileTitle[] = "Save Density File";
inline constexpr char kSaveDensityDialogName[] = "dlgSaveDensityFile";
inline constexpr char kMeasurementFilesFilter[] = "Measurement files (*.txt *.cgats *.it8 *.ti3)";
inline constexpr char kImportAllFilesFilter[] = "All files (*)";
inline constexpr char kDensitySaveFilter[] = "Density files (*.den.txt)";
inline constexpr char kChartTemplateDialogName[] = "dlgOpenChartTemplate";
inline constexpr char kChartTemplateTitle[] = "Open the Template of the Chart Measured";
inline constexpr char kChartTemplatesFilter[] = "Chart templates (*.cgats)";

/// "Import Measurements..." with Ctrl+I live anywhere in `window`, and "Save Density File..."
/// with Ctrl+S: window actions, reached from their buttons, the text areas' context menus and
/// the keyboard.
QAction* createImportMeasurementsAction(QWidget& window);
QAction* createSaveDensityFileAction(QWidget& window);

/// The import's open dialog: measurement files first, then all files; several may be chosen.
/// Owned by `owner`.
QFileDialog* createImportMeasurementsDialog(QWidget& owner);
/// The open dialog for the template of the chart measured, asked for when a measurement file
/// names its patches without their device values. Owned by `owner`.
QFileDialog* createChartTemplateDialog(QWidget& owner);
/// The save dialog for the density text: adds ".den.txt" to a name without an extension.
QFileDialog* createSaveDensityFileDialog(QWidget& owner);

/// The text area's own context menu (Copy, Select All) with `actions` after it; `memo` is a
/// QPlainTextEdit or a LinesView.
void offerInContextMenu(QAbstractScrollArea& memo, const std::vector<QAction*>& actions);

}  // namespace quendal::qt
