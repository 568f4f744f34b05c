#include "qt/qt_platform.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "qt/background_work.h"
#include "qt/file_dialogs.h"
#include "qt/message_boxes.h"
#include "qt/qt_text.h"
#include "qt/target_chart_dialog.h"

namespace quendal::qt {

QtPlatform::QtPlatform(LocaleSettings locale, QWidget& owner, const FileDialogMakers& dialogs,
                       ModalSeams seams, std::function<void()> beforeModal)
    : Platform(std::move(locale)),
      owner_(owner),
      openDialog_(owner, dialogs.openDensityFile),
      saveDialog_(owner, dialogs.saveCalibrationCurves),
      importDialog_(owner, dialogs.openMeasurementFile),
      densitySaveDialog_(owner, dialogs.saveDensityFile),
      templateDialog_(owner, dialogs.openChartTemplate),
      chartSaveDialog_(owner, dialogs.saveTargetChart),
      seams_(std::move(seams)),
      beforeModal_(std::move(beforeModal)) {}

std::string QtPlatform::runForPath(LazyFileDialog& lazyDialog) {
    const std::vector<std::string> paths = runForPaths(lazyDialog);
    return paths.empty() ? std::string() : paths.front();
}

std::vector<std::string> QtPlatform::runForPaths(LazyFileDialog& lazyDialog) {
    if (!lazyDialog.exists()) {
        return {};
    }
    beforeModal_();
    QFileDialog& dialog = lazyDialog.get();
    std::string& last = lastChosen_[&dialog];
    if (seams_.askDesktop) {
        if (std::optional<std::vector<std::string>> chosen = seams_.askDesktop(dialog, last)) {
            if (chosen->empty() || chosen->front().empty()) {
                return {};
            }
            last = chosen->front();
            offerAgain(dialog, fromFileName(last));
            return std::move(*chosen);
        }
    }
    if (seams_.runModal(dialog) != QDialog::Accepted) {
        return {};
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) {
        return {};
    }
    offerAgain(dialog, chosen.first());
    last = toFileName(chosen.first());
    std::vector<std::string> paths;
    for (const QString& path : chosen) {
        paths.push_back(toFileName(path));
    }
    return paths;
}

void QtPlatform::runBox(QDialog& box) {
    beforeModal_();
    seams_.runModal(box);
}

OpenDialogResult QtPlatform::openDensityFileDialog() {
    const std::string path = runForPath(openDialog_);
    if (path.empty()) {
        return {};
    }
    const QComboBox* selector = encodingSelector(openDialog_.get());
    return {true, path, selector != nullptr ? selector->currentIndex() : 0, {}};
}

SaveDialogResult QtPlatform::saveCalibrationCurvesDialog() {
    const std::string path = runForPath(saveDialog_);
    if (path.empty()) {
        return {};
    }
    return {true, path};
}

OpenDialogResult QtPlatform::openMeasurementFileDialog() {
    std::vector<std::string> paths = runForPaths(importDialog_);
    if (paths.empty()) {
        return {};
    }
    return {true, paths.front(), 0, std::move(paths)};
}

SaveDialogResult QtPlatform::saveDensityFileDialog() {
    const std::string path = runForPath(densitySaveDialog_);
    if (path.empty()) {
        return {};
    }
    return {true, path};
}

OpenDialogResult QtPlatform::openChartTemplateDialog() {
    const std::string path = runForPath(templateDialog_);
    if (path.empty()) {
        return {};
    }
    return {true, path, 0, {}};
}

ChartDialogResult QtPlatform::targetChartDialog(const chart::ChartChoices& offered) {
    beforeModal_();
    TargetChartDialog dialog(owner_, offered);
    if (seams_.runModal(dialog) != QDialog::Accepted) {
        return {};
    }
    return {true, dialog.choices()};
}

SaveDialogResult QtPlatform::saveTargetChartDialog() {
    const std::string path = runForPath(chartSaveDialog_);
    if (path.empty()) {
        return {};
    }
    const QFileDialog& dialog = chartSaveDialog_.get();
    const qsizetype filter = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    return {true, path, filter > 0 ? static_cast<std::size_t>(filter) : 0};
}

void QtPlatform::errorBox(const std::string& message, const std::string& reason) {
    runBox(*createErrorBox(owner_, message, reason));
}

void QtPlatform::unexpectedErrorBox(const std::string& message) {
    runBox(*createUnexpectedErrorBox(owner_, message));
}

bool QtPlatform::runInBackground(std::function<void()> work) {
    return qt::runInBackground(std::move(work));
}

bool QtPlatform::openAddress(const std::string& address) {
    return seams_.openUrl(QUrl(fromUtf8(address)));
}

}  // namespace quendal::qt
