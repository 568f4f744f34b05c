#include "window_driver.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "qt/lines_view.h"
#include "text/locale_settings.h"

namespace quendal::qt::test {

WindowDriver::WindowDriver()
    : window_(
          std::make_unique<TfCalibrationCurves>(LocaleSettings::fromUserLocale(), script.seams())) {
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        qWarning("The window was not exposed on the offscreen screen");
    }
}

QPushButton* WindowDriver::button(const char* name) const {
    return find<QPushButton>(name);
}

QString WindowDriver::labelText(const char* name) const {
    return find<QLabel>(name)->text();
}

QString WindowDriver::memoText(const char* name) const {
    if (const auto* lines = find<LinesView>(name)) {
        return lines->toPlainText();
    }
    return find<QPlainTextEdit>(name)->toPlainText();
}

bool WindowDriver::buildEnabled() const {
    return button("buttonBuildQuendalCalibration")->isEnabled();
}

void WindowDriver::click(const char* name) {
    QTest::mouseClick(button(name), Qt::LeftButton);
}

void WindowDriver::open(const QString& path, int encodingIndex) {
    script.choose(path, encodingIndex);
    click("buttonCGATS_Open");
}

void WindowDriver::buildAndSave(const QString& path) {
    script.choose(path);
    click("buttonBuildQuendalCalibration");
}

QStringList linesOf(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

}  // namespace quendal::qt::test
