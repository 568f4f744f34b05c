#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "modal_script.h"
#include "qt/calibration_curves_form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quendal::qt::test {

/// The real window, shown on the offscreen screen, with its dialogs answered by `script`.
class WindowDriver {
  public:
    WindowDriver();

    TfCalibrationCurves& window() { return *window_; }

    template <typename Widget>
    Widget* find(const char* name) const {
        return window_->findChild<Widget*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const;
    QString labelText(const char* name) const;
    QString memoText(const char* name) const;
    bool buildEnabled() const;

    /// Clicks a button with the mouse, as the user would.
    void click(const char* name);
    /// Opens `path` through the open dialog; the same with an encoding entry chosen.
    void open(const QString& path, int encodingIndex = -1);
    /// Builds and saves to `path` through the save dialog.
    void buildAndSave(const QString& path);

    ModalScript script;

  private:
    std::unique_ptr<TfCalibrationCurves> window_;
};

/// Lines of a multi-line control's text.
QStringList linesOf(const QString& text);

}  // namespace quendal::qt::test
