/*
 * Makes the window's import and save actions, their file dialogs, and the context menu that offers
 * actions over a text area. The actions share createWindowAction and the dialogs share
 * createFileDialog. Nothing here connects an action to its work or reads a dialog's answer; that
 * is the caller's part. offerInContextMenu takes over the text area's menu and builds a fresh one
 * at each request.
 */
#include "qt/import_actions.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include "qt/file_dialogs.h"
#include "qt/lines_view.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

QAction* createWindowAction(QWidget& window, const char* text, const char* name) {
    auto* action = new QAction(fromUtf8(text), &window);
    action->setObjectName(name);
    action->setShortcutContext(Qt::WindowShortcut);
    // Having the window as parent is not enough: a shortcut works once its action has been added
    // to a widget.
    window.addAction(action);
    return action;
}

}  // namespace

QAction* createImportMeasurementsAction(QWidget& window) {
    QAction* action = createWindowAction(window, kImportMeasurementsText, kImportMeasurementsName);
    action->setShortcut(QKeySequence(fromUtf8(kImportMeasurementsShortcut)));
    return action;
}

QAction* createSaveDensityFileAction(QWidget& window) {
    QAction* action = createWindowAction(window, kSaveDensityFileText, kSaveDensityFileName);
    action->setShortcut(QKeySequence(fromUtf8(kSaveDensityFileShortcut)));
    return action;
}

QFileDialog* createImportMeasurementsDialog(QWidget& owner) {
    // Several files are prints of one chart, imported as one; the import checks each file
    // itself and names what is wrong with it.
    return createFileDialog(
        owner, {.name = kImportDialogName,
                .title = kImportMeasurementsTitle,
                .fileMode = QFileDialog::ExistingFiles,
                .filters = QStringList{kMeasurementFilesFilter, kImportAllFilesFilter}});
}

QFileDialog* createChartTemplateDialog(QWidget& owner) {
    return createFileDialog(owner,
                            {.name = kChartTemplateDialogName,
                             .title = kChartTemplateTitle,
                             .fileMode = QFileDialog::ExistingFile,
                             .filters = QStringList{kChartTemplatesFilter, kImportAllFilesFilter}});
}

// "run1" is saved as "run1.den.txt", while a name that already holds a dot stays as typed.
// confirmOverwrite keeps its default, so replacing a file asks first.
QFileDialog* createSaveDensityFileDialog(QWidget& owner) {
    return createFileDialog(owner,
                            {.name = kSaveDensityDialogName,
                             .title = kSaveDensityFileTitle,
                             .acceptMode = QFileDialog::AcceptSave,
                             .filters = QStringList{kDensitySaveFilter, kImportAllFilesFilter},
                             .defaultSuffix = QStringLiteral("den.txt")});
}

void offerInContextMenu(QAbstractScrollArea& memo, const std::vector<QAction*>& actions) {
    // With this policy Qt emits customContextMenuRequested instead of opening the widget's own
    // menu.
    memo.setContextMenuPolicy(Qt::CustomContextMenu);
    // One menu per request: whatever menu was offered before gives way to this one.
    QObject::disconnect(&memo, &QWidget::customContextMenuRequested, nullptr, nullptr);
    // `memo` is also the context object, so the connection ends with it and the captured reference
    // stays valid. The actions are held as plain pointers and must live as long as this menu can
    // be requested.
    QObject::connect(&memo, &QWidget::customContextMenuRequested, &memo,
                     [&memo, actions](const QPoint& position) {
                         // What is not a QPlainTextEdit is cast to LinesView without a check, so
                         // another kind of scroll area must not be passed.
                         auto* edit = qobject_cast<QPlainTextEdit*>(&memo);
                         QMenu* menu =
                             edit != nullptr
                                 ? edit->createStandardContextMenu(position)
                                 : static_cast<LinesView&>(memo).createStandardContextMenu();
                         menu->addSeparator();
                         for (QAction* action : actions) {
                             menu->addAction(action);
                         }
                         // popup() returns at once, so the menu has to delete itself. The added
                         // actions survive it, as a menu does not own actions handed to it.
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         // A scroll area reports the position in viewport coordinates, hence the
                         // mapping through the viewport.
                         menu->popup(memo.viewport()->mapToGlobal(position));
                     });
}

}  // namespace quendal::qt
