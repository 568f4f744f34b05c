#pragma once

#include <cstdint>

namespace quendal {

/// Rounds `Value` to `Decimals` places by adding a half and truncating toward zero, in extended
/// precision: halves go up for non-negative values. `Value` is left unchanged.
double Rounder(const double& Value, std::int32_t Decimals);

}  // namespace quendal
