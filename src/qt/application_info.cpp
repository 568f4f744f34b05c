#include "qt/application_info.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "app/product_info.h"

namespace quendal::qt {

void applyProductInfo() {
    QCoreApplication::setApplicationName(QString::fromUtf8(product::kName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(product::kCompany));
    // The product version, which is also what Qt reads from the Windows version block.
    QCoreApplication::setApplicationVersion(QString::fromUtf8(product::kProductVersion));
    // Ties the window to its desktop entry, so that Wayland launchers find its icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(product::kAppId));
}

}  // namespace quendal::qt
