#include "curves/rounder.h"

#include <cmath>

namespace quendal {

double Rounder(const double& Value, std::int32_t Decimals) {
    double A = 1.0;
    for (std::int32_t d = 0; d < Decimals; ++d) {
        A *= 10.0;
    }
    const long double scaled = static_cast<long double>(Value) * A + 0.5L;
    return static_cast<double>(std::trunc(scaled) / A);
}

}  // namespace quendal
