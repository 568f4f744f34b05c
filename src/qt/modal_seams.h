#pragma once

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;

namespace quendal::qt {

/// Opens `url` as the desktop does; a local page that no document launcher takes (a system
/// without xdg-open) goes to the browser the environment names: $BROWSER, else Debian's
/// sensible-browser. Whether it worked.
bool openOnDesktop(const QUrl& url);

/// Where the window leaves the event loop for the user: modal dialogs and boxes, and the
/// shell. Tests replace these to answer the real dialogs and record the boxes without showing
/// anything.
struct ModalSeams {
    /// Runs a modal dialog or box to its end; returns its result code.
    std::function<int(QDialog&)> runModal = [](QDialog& dialog) { return dialog.exec(); };
    /// Opens an address in the default browser; whether it worked.
    std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) { return openOnDesktop(url); };
    /// When set, answers whether an address's host answers, in place of asking the network.
    std::function<bool(const std::string&)> hostAnswers;
    /// When set, asked first in place of a file dialog, with the path chosen last in it: the
    /// chosen paths (none when cancelled), or nothing to show the dialog after all.
    std::function<std::optional<std::vector<std::string>>(QFileDialog&, const std::string&)>
        askDesktop;
};

}  // namespace quendal::qt
