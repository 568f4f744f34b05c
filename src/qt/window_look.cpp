#include "qt/window_look.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QRawFont>
#include <QStringList>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <string_view>

#include "app/control_table.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

// Debian's fonts-wine ships metric twins of Tahoma outside fontconfig's folders, so the desktop
// never offers them by itself.
constexpr std::array<std::string_view, 2> kDesignFontFiles = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Where the OS/2 table keeps the ascent and descent Windows measures text with.
constexpr qsizetype kWinAscentOffset = 74;
constexpr qsizetype kWinDescentOffset = 76;

int scaledFontUnits(const QByteArray& table, qsizetype offset, const QRawFont& face) {
    const auto units = qFromBigEndian<quint16>(table.constData() + offset);
    return qRound(units * face.pixelSize() / face.unitsPerEm());
}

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

QMargins windowsTextMargins(const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray table = face.isValid() ? face.fontTable("OS/2") : QByteArray();
    if (table.size() < kWinDescentOffset + 2 || face.unitsPerEm() <= 0) {
        return {};
    }
    const QFontMetrics metrics(font);
    const int ascent = scaledFontUnits(table, kWinAscentOffset, face);
    const int descent = scaledFontUnits(table, kWinDescentOffset, face);
    return {0, std::max(0, ascent - metrics.ascent()), 0, std::max(0, descent - metrics.descent())};
}

void applyWindowLook(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(controlFont());
}

void makeBlue(QLabel& label, const QColor& background) {
    QPalette palette = label.palette();
    const int blue =
        captionColourOn(static_cast<int>(background.rgb() & 0xFFFFFF),
                        static_cast<int>(palette.color(QPalette::WindowText).rgb() & 0xFFFFFF));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(blue)));
    label.setPalette(palette);
}

void showFocusOnFrame(QAbstractScrollArea& area) {
    // A style sheet names a class of a namespace with "--" for "::", which it reads otherwise.
    const QString className = QString::fromLatin1(area.metaObject()->className())
                                  .replace(QStringLiteral("::"), QStringLiteral("--"));
    area.setStyleSheet(
        QStringLiteral("%1:focus { border: 1px solid palette(highlight); }").arg(className));
}

}  // namespace quendal::qt
