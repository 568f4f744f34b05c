/*
 * Runs the window's modal dialogs and boxes, and hands web addresses and local pages to the
 * desktop. The file dialog methods all go through runForPaths, some by way of runForPath, which
 * keeps the first path. It calls beforeModal_, gets the dialog, lets startAt place it, then tries
 * the desktop's chooser and falls back to the dialog itself. offered_ and started_, keyed by
 * dialog, carry the last offer and start over to the next run. A result made from {} means nothing
 * was chosen.
 */
#include "qt/qt_platform.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>

#include "qt/background_work.h"
#include "qt/file_dialogs.h"
#include "qt/message_boxes.h"
#include "qt/qt_text.h"
#include "qt/target_chart_dialog.h"
#include "text/native_path.h"

namespace quendal::qt {

// Only a local file goes on to the browser commands; for other addresses Qt's answer is final.
// True means a program took the address or started, not that the page was shown.
bool openOnDesktop(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) {
        return true;
    }
    if (!url.isLocalFile()) {
        return false;
    }
    // $BROWSER lists commands apart by colons, each taking the address for %s or after it.
    const QString named = qEnvironmentVariable("BROWSER").split(QLatin1Char(':')).value(0);
    // Splitting before the address goes in keeps the address one argument. For "viewer --tab
    // %s:other" the words are viewer, --tab and %s, and the address replaces the last; for plain
    // "viewer" it is appended. An unset variable leaves no words.
    QStringList words = QProcess::splitCommand(named);
    if (words.isEmpty()) {
        const QString sensible = QStandardPaths::findExecutable(QStringLiteral("sensible-browser"));
        if (sensible.isEmpty()) {
            return false;
        }
        words = {sensible};
    }
    const QString address = url.toString(QUrl::FullyEncoded);
    bool placed = false;
    for (QString& word : words) {
        if (word.contains(QLatin1String("%s"))) {
            word.replace(QLatin1String("%s"), address);
            placed = true;
        }
    }
    if (!placed) {
        words.append(address);
    }
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words);
}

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

std::string QtPlatform::runForPath(LazyFileDialog& lazyDialog, const DialogStart& start) {
    const std::vector<std::string> paths = runForPaths(lazyDialog, start);
    return paths.empty() ? std::string() : paths.front();
}

void QtPlatform::startAt(QFileDialog& dialog, const DialogStart& start, std::string& offered) {
    DialogStart& last = started_[&dialog];
    // An unchanged start leaves the dialog where the user last took it. Without a file at hand the
    // remembered start stays too, so the same file coming back later does not move the dialog
    // again.
    if (start.fileAtHand.empty() || start == last) {
        return;
    }
    last = start;
    const std::filesystem::path folder = nativePath(start.fileAtHand).parent_path();
    if (dialog.acceptMode() == QFileDialog::AcceptSave) {
        std::string name = start.name;
        // A start without a name keeps the one the dialog offers now: with /a/x.txt at hand and
        // "chart" in the dialog, the offer becomes /a/chart.
        if (name.empty()) {
            const QString current = chosenPath(dialog);
            name = toFileName(QFileInfo(current).fileName());
        }
        offered = pathText(folder / nativePath(name));
        dialog.selectFile(fromFileName(offered));
    } else {
        // The desktop's chooser opens in the folder of what it was offered.
        offered = start.fileAtHand;
        dialog.setDirectory(fromFileName(pathText(folder)));
        if (!start.name.empty()) {
            dialog.selectFile(fromFileName(pathText(folder / nativePath(start.name))));
        }
    }
}

std::vector<std::string> QtPlatform::runForPaths(LazyFileDialog& lazyDialog,
                                                 const DialogStart& start) {
    if (!lazyDialog.exists()) {
        return {};
    }
    beforeModal_();
    QFileDialog& dialog = lazyDialog.get();
    // The reference stays valid while other dialogs add their entries, since a std::map does not
    // move its elements.
    std::string& last = offered_[&dialog];
    startAt(dialog, start, last);
    if (seams_.askDesktop) {
        // An empty optional means no portal answered, so the dialog below is run. An empty list is
        // the user's cancel and must end here, or a second dialog would follow the first.
        if (std::optional<std::vector<std::string>> chosen = seams_.askDesktop(dialog, last)) {
            if (chosen->empty() || chosen->front().empty()) {
                return {};
            }
            // The bytes are kept before the list is moved out; the dialog itself only gets the
            // decoded text.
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

OpenDialogResult QtPlatform::openDensityFileDialog(const DialogStart& start) {
    const std::string path = runForPath(openDialog_, start);
    if (path.empty()) {
        return {};
    }
    // The choice is read from the dialog that has just run, whichever chooser was shown; without a
    // selector it is 0.
    const QComboBox* selector = encodingSelector(openDialog_.get());
    return {true, path, selector != nullptr ? selector->currentIndex() : 0, {}};
}

SaveDialogResult QtPlatform::saveCalibrationCurvesDialog(const DialogStart& start) {
    const std::string path = runForPath(saveDialog_, start);
    if (path.empty()) {
        return {};
    }
    return {true, path};
}

OpenDialogResult QtPlatform::openMeasurementFileDialog(const DialogStart& start) {
    std::vector<std::string> paths = runForPaths(importDialog_, start);
    if (paths.empty()) {
        return {};
    }
    // Braced values are evaluated left to right, so the first path is read before the list is
    // moved.
    return {true, paths.front(), 0, std::move(paths)};
}

SaveDialogResult QtPlatform::saveDensityFileDialog(const DialogStart& start) {
    const std::string path = runForPath(densitySaveDialog_, start);
    if (path.empty()) {
        return {};
    }
    return {true, path};
}

OpenDialogResult QtPlatform::openChartTemplateDialog(const DialogStart& start) {
    const std::string path = runForPath(templateDialog_, start);
    if (path.empty()) {
        return {};
    }
    return {true, path, 0, {}};
}

ChartDialogResult QtPlatform::targetChartDialog(const chart::ChartChoices& offered) {
    beforeModal_();
    // Made afresh on each call, so it starts from `offered` and not from an earlier run. It does
    // not go through runBox, which drops the modal result needed here.
    TargetChartDialog dialog(owner_, offered);
    if (seams_.runModal(dialog) != QDialog::Accepted) {
        return {};
    }
    return {true, dialog.choices()};
}

SaveDialogResult QtPlatform::saveTargetChartDialog(const DialogStart& start) {
    const std::string path = runForPath(chartSaveDialog_, start);
    if (path.empty()) {
        return {};
    }
    const QFileDialog& dialog = chartSaveDialog_.get();
    // The filter's position is the file type's index. A filter not found gives -1, which becomes
    // 0, the first type.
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
    // The qt:: is needed: the bare name would find this method and call itself without end.
    return qt::runInBackground(std::move(work));
}

bool QtPlatform::openAddress(const std::string& address) {
    return seams_.openUrl(QUrl(fromUtf8(address)));
}

std::optional<bool> QtPlatform::addressAnswers(const std::string& address) {
    if (seams_.hostAnswers) {
        return seams_.hostAnswers(address);
    }
    return Platform::addressAnswers(address);
}

bool QtPlatform::openLocalPage(const std::string& path) {
    // The path is in the system's bytes, not UTF-8, and fromLocalFile keeps a # in a file name
    // from starting a fragment.
    return seams_.openUrl(QUrl::fromLocalFile(fromFileName(path)));
}

}  // namespace quendal::qt
