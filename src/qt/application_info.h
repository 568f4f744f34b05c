#pragma once

#include <QString>

namespace quendal::qt {

/// Tells Qt the product's name, maker and version, as the version block states them, and the id
/// of the desktop entry that starts it.
void applyProductInfo();

}  // namespace quendal::qt
