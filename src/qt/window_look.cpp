#include "qt/window_look.h"

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <array>
#include <string_view>

#include "qt/control_table.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

// Debian's fonts-wine ships metric twins of Tahoma outside fontconfig's folders, so the desktop
// never offers them by itself.
constexpr std::array<std::string_view, 2> kDesignFontFiles = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

}  // namespace

int loadDesignFonts() {
    // Once per process: adding a file again would only register a second copy.
    static const int loaded = [] {
        int count = 0;
        for (const std::string_view file : kDesignFontFiles) {
            const QString path = fromUtf8(file);
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                ++count;
            }
        }
        return count;
    }();
    return loaded;
}

QFont controlFont() {
    loadDesignFonts();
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
