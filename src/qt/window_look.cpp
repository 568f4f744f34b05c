#include "qt/window_look.h"

#include <QColor>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "qt/control_table.h"
#include "qt/qt_text.h"

namespace quendal::qt {

QFont controlFont() {
    // Listing the desktop's own family second makes Qt fall back to it, not to whatever face
    // the font matcher would guess for an unknown name.
    const QString desktopFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont font;
    font.setFamilies(QStringList{fromUtf8(kFontFamily), desktopFamily});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kFontPointSize);
    return font;
}

QFont buttonFont() {
    QFont font = controlFont();
    font.setBold(true);
    return font;
}

void applyWindowLook(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(controlFont());
}

void makeBlue(QLabel& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(kCaptionBlue)));
    label.setPalette(palette);
}

}  // namespace quendal::qt
