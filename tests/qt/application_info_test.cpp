// What the window tells Qt about itself.

#include "qt/application_info.h"

#include <QGuiApplication>
#include <QTest>

class ApplicationInfoTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quendal::qt::applyProductInfo(); }

    void theDesktopEntryIsNamed() {
        // Wayland ties the window to the entry of this name; it must be the one the package
        // installs.
        const QString entry = QGuiApplication::desktopFileName() + ".desktop";
        QCOMPARE(entry, QString(QUENDAL_DESKTOP_ENTRY_NAME));
    }

    void theVersionIsTheProducts() {
        QCOMPARE(QCoreApplication::applicationVersion(), QString("1.1"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Quendal Extended Linearization"));
    }
};

QTEST_MAIN(ApplicationInfoTest)
#include "application_info_test.moc"
