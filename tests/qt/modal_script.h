#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qt/modal_seams.h"

namespace quendal::qt::test {

/// A message box as it was about to be shown.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString windowTitleBehind;  // of the box's parent window
    QString detailedText;       // behind "Show Details...", empty when the box has none
};

/// Answers the window's real file dialogs from a script and records every message box, so a
/// test drives the window end to end without anything modal appearing.
class ModalScript {
  public:
    /// The next file dialog chooses `path`, after selecting encoding entry `encodingIndex`
    /// when that is not negative.
    void choose(const QString& path, int encodingIndex = -1);
    /// The next file dialog chooses the files `names` of `folder` together, typed as quoted
    /// names, as a user who selects several does.
    void chooseSeveral(const QString& folder, const QStringList& names);
    /// The next file dialog is cancelled.
    void cancel();
    /// The next dialog that is neither a file dialog nor a message box is answered by `answer`,
    /// which returns its result code; such a dialog finding none is cancelled.
    void answerDialog(std::function<int(QDialog&)> answer);
    /// Runs `look` on every modal dialog or box just before it is answered.
    void onEveryModal(std::function<void(QDialog&)> look) { look_ = std::move(look); }
    /// Makes the shell report failure when asked to open an address.
    void failToOpenAddresses() { addressesOpen_ = false; }

    /// Seams that route the window's modal windows and shell calls here.
    ModalSeams seams();

    std::vector<ShownBox> boxes;
    QStringList fileDialogs;        // object names, in the order they were shown
    QStringList otherDialogs;       // the same, of the dialogs answerDialog answers
    QStringList unansweredDialogs;  // dialogs that found the script empty (and were cancelled)
    std::vector<QUrl> openedUrls;
    bool hostsAnswer = true;  // whether the help page's host answers
    /// When set, asked before each file dialog as the desktop's file chooser would be.
    std::function<std::optional<std::vector<std::string>>(QFileDialog&, const std::string&)>
        desktop;

    /// First lines of the boxes shown so far.
    QStringList boxFirstLines() const;

  private:
    int run(QDialog& dialog);
    int answer(QFileDialog& dialog);

    std::deque<std::function<int(QFileDialog&)>> answers_;
    std::deque<std::function<int(QDialog&)>> dialogAnswers_;
    std::function<void(QDialog&)> look_;
    bool addressesOpen_ = true;
};

}  // namespace quendal::qt::test
