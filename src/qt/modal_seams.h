#pragma once

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>
#include <functional>

namespace quendal::qt {

/// Where the window leaves the event loop for the user: modal dialogs and boxes, and the
/// shell. Tests replace these to answer the real dialogs and record the boxes without showing
/// anything.
struct ModalSeams {
    /// Runs a modal dialog or box to its end; returns its result code.
    std::function<int(QDialog&)> runModal = [](QDialog& dialog) { return dialog.exec(); };
    /// Opens an address in the default browser; whether it worked.
    std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
};

}  // namespace quendal::qt
