#pragma once

#include <QString>
#include <memory>
#include <string>

class QMessageBox;
class QWidget;

namespace quendal::qt {

/// The error box: captioned "Error", error icon, one default OK button. `message` separates its
/// lines with lone carriage returns, which the box shows as line breaks; a non-empty `reason`
/// sits behind the box's "Show Details..." button, leaving the message as it is.
std::unique_ptr<QMessageBox> createErrorBox(QWidget& owner, const std::string& message,
                                            const std::string& reason = {});

/// The box of the application's default handler: the exception's message under the
/// application's title, with the stop icon and one OK button.
std::unique_ptr<QMessageBox> createUnexpectedErrorBox(QWidget& owner, const std::string& message);

/// The title the application shows for itself: the window's caption.
QString applicationTitle();

/// A message as a box shows it: every carriage return, with or without its line feed, breaks
/// the line.
QString displayedMessage(const std::string& message);

}  // namespace quendal::qt
