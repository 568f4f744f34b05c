/*
 * Makes the dialog on the first get() and returns the same one afterwards.
 */
#include "qt/lazy_file_dialog.h"

#include <QFileDialog>

namespace quendal::qt {

LazyFileDialog::LazyFileDialog(QWidget& owner, Maker make)
    : owner_(owner), make_(std::move(make)) {}

QFileDialog& LazyFileDialog::get() {
    // QPointer becomes null if the dialog is deleted, so the next call makes another.
    if (dialog_ == nullptr) {
        dialog_ = make_(owner_);
    }
    return *dialog_;
}

}  // namespace quendal::qt
