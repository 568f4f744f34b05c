#pragma once

#include <QString>

namespace quendal::qt {

/// Tells Qt the product's name, maker and version, as the version block states them, and the id
/// of the desktop entry that starts it.
void applyProductInfo();

/// What --version prints: the product name, its product version and the file version.
QString versionText();

}  // namespace quendal::qt
