/*
 * Stands in for the user at modal windows: run() gets the dialogs handed to the seams' runModal
 * and returns a result code at once. File dialogs draw their answers from one queue and other
 * dialogs from a second, both first in, first out, while a message box is recorded and answered
 * with Ok. The seams capture this object's address, so it must stay in place and outlive whoever
 * holds them; in return, fields changed after seams() was called still take effect.
 */
#include "modal_script.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "qt/file_dialogs.h"

namespace quendal::qt::test {

void ModalScript::choose(const QString& path, int encodingIndex) {
    answers_.emplace_back([path, encodingIndex](QFileDialog& dialog) {
        if (encodingIndex >= 0) {
            encodingSelector(dialog)->setCurrentIndex(encodingIndex);
        }
        dialog.selectFile(path);
        return static_cast<int>(QDialog::Accepted);
    });
}

void ModalScript::chooseSeveral(const QString& folder, const QStringList& names) {
    answers_.emplace_back([folder, names](QFileDialog& dialog) {
        dialog.setDirectory(folder);
        QStringList quoted;
        for (const QString& name : names) {
            quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
        }
        // For a.txt and b.txt the field reads "a.txt" "b.txt", and the quotes keep a name with
        // spaces in one piece. The field belongs to Qt's own widget dialog, so this answer needs a
        // dialog that is not native.
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(quoted.join(' '));
        return static_cast<int>(QDialog::Accepted);
    });
}

void ModalScript::cancel() {
    answers_.emplace_back([](QFileDialog&) { return static_cast<int>(QDialog::Rejected); });
}

void ModalScript::answerDialog(std::function<int(QDialog&)> answer) {
    dialogAnswers_.push_back(std::move(answer));
}

ModalSeams ModalScript::seams() {
    ModalSeams seams;
    seams.runModal = [this](QDialog& dialog) { return run(dialog); };
    seams.openUrl = [this](const QUrl& url) {
        openedUrls.push_back(url);
        return addressesOpen_;
    };
    // The tests reach no network: the help page's host answers as the script says.
    seams.hostAnswers = [this](const std::string&) { return hostsAnswer; };
    seams.askDesktop =
        [this](QFileDialog& dialog,
               const std::string& lastChosen) -> std::optional<std::vector<std::string>> {
        if (!desktop) {
            return std::nullopt;
        }
        return desktop(dialog, lastChosen);
    };
    return seams;
}

int ModalScript::run(QDialog& dialog) {
    // Comes before the answer, so `look_` sees the dialog as the window prepared it and can still
    // change it.
    if (look_) {
        look_(dialog);
    }
    if (auto* fileDialog = qobject_cast<QFileDialog*>(&dialog)) {
        return answer(*fileDialog);
    }
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const QWidget* behind = box->parentWidget();
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->standardButton(box->defaultButton()),
                         behind != nullptr ? behind->windowTitle() : QString(),
                         box->detailedText()});
        return QMessageBox::Ok;
    }
    otherDialogs.append(dialog.objectName());
    if (dialogAnswers_.empty()) {
        return QDialog::Rejected;
    }
    const auto next = std::move(dialogAnswers_.front());
    dialogAnswers_.pop_front();
    return next(dialog);
}

int ModalScript::answer(QFileDialog& dialog) {
    fileDialogs.append(dialog.objectName());
    if (answers_.empty()) {
        unansweredDialogs.append(dialog.objectName());
        return QDialog::Rejected;
    }
    // Taken off the queue before it is called, so an answer that opens another file dialog gets
    // the next entry and not itself.
    const auto next = std::move(answers_.front());
    answers_.pop_front();
    return next(dialog);
}

QStringList ModalScript::boxFirstLines() const {
    QStringList lines;
    for (const ShownBox& box : boxes) {
        lines.append(box.text.section(QLatin1Char('\n'), 0, 0));
    }
    return lines;
}

}  // namespace quendal::qt::test
