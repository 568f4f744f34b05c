/*
 * Builds the actions and file dialogs for importing measurements and saving density text, and puts
 * such actions into a text area's context menu. Two private helpers do the shared setup, and each
 * public function adds its own shortcut, filters or file mode. The window or owner passed in
 * becomes the Qt parent and deletes what is made.
 */
#include "qt/import_actions.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

QAction* createWindowAction(QWidget& window, const char* text, const char* name) {
    auto* action = new QAction(fromUtf8(text), &window);
    action->setObjectName(name);
    action->setShortcutContext(Qt::WindowShortcut);
    // Without this the shortcut would be dead until the action is put in some menu or widget.
    window.addAction(action);
    return action;
}

QFileDialog* createDialog(QWidget& owner, const char* name, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(&owner);
    dialog->setObjectName(name);
    // Set ahead of the other properties, since Qt wants this option chosen before the dialog is
    // configured.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    return dialog;
}

}  // namespace

QAction* createImportMeasurementsAction(QWidget& window) {
    QAction* action = createWindowAction(window, kImportMeasurementsText, kImportMeasurementsName);
    action->setShortcut(QKeySequence(fromUtf8(kImportMeasurementsShortcut)));
    return action;
}

QAction* createSaveDensityFileAction(QWidget& window) {
    return createWindowAction(window, kSaveDensityFileText, kSaveDensityFileName);
}

QFileDialog* createImportMeasurementsDialog(QWidget& owner) {
    QFileDialog* dialog = createDialog(owner, kImportDialogName, QFileDialog::AcceptOpen);
    // Several files are prints of one chart, imported as one; the import checks each file
    // itself and names what is wrong with it.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters(QStringList{kMeasurementFilesFilter, kImportAllFilesFilter});
    dialog->selectNameFilter(kMeasurementFilesFilter);
    return dialog;
}

QFileDialog* createChartTemplateDialog(QWidget& owner) {
    QFileDialog* dialog = createDialog(owner, kChartTemplateDialogName, QFileDialog::AcceptOpen);
    dialog->setWindowTitle(fromUtf8(kChartTemplateTitle));
    // One template only, unlike the import dialog, which takes several files.
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(QStringList{kChartTemplatesFilter, kImportAllFilesFilter});
    dialog->selectNameFilter(kChartTemplatesFilter);
    return dialog;
}

QFileDialog* createSaveDensityFileDialog(QWidget& owner) {
    QFileDialog* dialog = createDialog(owner, kSaveDensityDialogName, QFileDialog::AcceptSave);
    dialog->setNameFilters(QStringList{kDensitySaveFilter, kImportAllFilesFilter});
    // Qt appends this only to a name without a dot: "chart" becomes "chart.den.txt", while
    // "chart.v2" stays as typed.
    dialog->setDefaultSuffix(QStringLiteral("den.txt"));
    return dialog;
}

void offerInContextMenu(QPlainTextEdit& memo, const std::vector<QAction*>& actions) {
    // Under this policy Qt emits customContextMenuRequested instead of opening the built-in menu;
    // under the default one the handler below would not run.
    memo.setContextMenuPolicy(Qt::CustomContextMenu);
    // One menu per request: whatever menu was offered before gives way to this one.
    QObject::disconnect(&memo, &QWidget::customContextMenuRequested, nullptr, nullptr);
    // The actions are captured by copy, because the menu opens long after the caller's vector may
    // be gone. The pointers themselves must stay valid as long as the memo can open its menu.
    QObject::connect(&memo, &QWidget::customContextMenuRequested, &memo,
                     [&memo, actions](const QPoint& position) {
                         QMenu* menu = memo.createStandardContextMenu(position);
                         menu->addSeparator();
                         for (QAction* action : actions) {
                             menu->addAction(action);
                         }
                         // popup() returns at once, so the menu has to delete itself when closed.
                         // The added actions belong to their own parent and survive it.
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         // A scroll area reports the position in its viewport's coordinates, so
                         // the viewport maps it to the screen.
                         menu->popup(memo.viewport()->mapToGlobal(position));
                     });
}

}  // namespace quendal::qt
