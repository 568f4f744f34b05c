#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "qt/calibration_curves_form.h"
#include "qt/curves_window.h"
#include "qt/lines_view_accessible.h"
#include "qt/window_controls.h"

namespace quendal::qt {
namespace {

// Our windows as frames; the Curves window's chart view as a chart, not as the plain graphics
// view Qt takes it for; a lines view as the text area it is.
QAccessibleInterface* windowAsFrame(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(TfCalibrationCurves::staticMetaObject.className()) ||
        className == QLatin1String(CurvesWindow::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String(LinesView::staticMetaObject.className())) {
        return new LinesViewAccessible(*static_cast<LinesView*>(widget));
    }
    if (className == QLatin1String("QChartView") &&
        widget->objectName() == QLatin1String(kCurvesChartName)) {
        return new QAccessibleWidget(widget, QAccessible::Chart);
    }
    return nullptr;
}

}  // namespace

void reportWindowsAsFrames() {
    static const bool installed = [] {
        QAccessible::installFactory(windowAsFrame);
        return true;
    }();
    (void)installed;
}

void describeForScreenReaders(const WindowControls& controls) {
    controls.MemoDensity->setAccessibleName(QStringLiteral("Density file"));
    controls.MemoDensity->setAccessibleDescription(
        QStringLiteral("The lines of the density file opened or imported"));
    controls.MemoCalibration->setAccessibleName(QStringLiteral("Quendal calibration curves"));
    controls.MemoCalibration->setAccessibleDescription(
        QStringLiteral("The curves built, or what an import or a target chart made"));
    // A label's name is its caption, which changes; what it tells stays.
    controls.labelDensityFileName->setAccessibleDescription(QStringLiteral("Density file name"));
    controls.labelCalibrationFilename->setAccessibleDescription(
        QStringLiteral("Calibration curves file"));
    controls.LabelNumberOFPatches->setAccessibleDescription(QStringLiteral("Measured patches"));
    controls.labelErrors->setAccessibleDescription(QStringLiteral("Corrections made"));
    controls.labelRealFileName->setAccessibleDescription(QStringLiteral("Density file path"));
}

}  // namespace quendal::qt
