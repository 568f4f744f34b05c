#include "qt/message_boxes.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTextEdit>

#include "app/control_table.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr char kErrorBoxCaption[] = "Error";

std::unique_ptr<QMessageBox> createOkBox(QWidget& owner, const QString& caption,
                                         const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                                             &owner);
    // Messages name files, which may hold anything; never read them as markup.
    box->setTextFormat(Qt::PlainText);
    // A message can be copied, a file name or an address in it selected.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

}  // namespace

QString applicationTitle() {
    return fromUtf8(kWindowCaption);
}

QString displayedMessage(const std::string& message) {
    // Exception texts may carry a path in the file name encoding; error box texts are ASCII.
    QString text = QString::fromLocal8Bit(message.data(), static_cast<qsizetype>(message.size()));
    // The optional line feed makes a pair count once: "a\rb\r\nc" becomes three lines, not four.
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n?"));
    text.replace(kLineBreak, QStringLiteral("\n"));
    return text;
}

std::unique_ptr<QMessageBox> createErrorBox(QWidget& owner, const std::string& message,
                                            const std::string& reason) {
    auto box = createOkBox(owner, kErrorBoxCaption, displayedMessage(message));
    if (!reason.empty()) {
        box->setDetailedText(fromUtf8(reason));
        // The box makes its details a text view that takes no focus, so neither the keyboard
        // nor a screen reader could reach or select the reason.
        for (QTextEdit* details : box->findChildren<QTextEdit*>()) {
            details->setFocusPolicy(Qt::StrongFocus);
            details->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
            details->setAccessibleName(QStringLiteral("Details"));
        }
    }
    return box;
}

std::unique_ptr<QMessageBox> createUnexpectedErrorBox(QWidget& owner, const std::string& message) {
    return createOkBox(owner, applicationTitle(), displayedMessage(message));
}

}  // namespace quendal::qt
