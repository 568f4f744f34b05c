#pragma once

#include <QPointer>
#include <functional>

class QFileDialog;
class QWidget;

namespace quendal::qt {

/// A file dialog made the first time it is needed and kept from then on, so that it offers the
/// folder, name and encoding chosen last. Making a file dialog looks its icons up in every icon
/// theme, which would hold up the window's start for a dialog that may never be used.
class LazyFileDialog {
  public:
    /// Makes the dialog, owned by `owner`.
    using Maker = std::function<QFileDialog*(QWidget& owner)>;

    /// No maker: the front has no such dialog.
    LazyFileDialog(QWidget& owner, Maker make);

    /// Whether there is a dialog to show.
    bool exists() const { return static_cast<bool>(make_); }
    /// The dialog, made now when this is its first use. Only when exists().
    QFileDialog& get();

  private:
    QWidget& owner_;
    Maker make_;
    QPointer<QFileDialog> dialog_;
};

}  // namespace quendal::qt
