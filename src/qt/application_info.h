#pragma once

namespace quendal::qt {

/// Tells Qt the product's name, maker and version, as the version block states them.
void applyProductInfo();

}  // namespace quendal::qt
