#include "app/platform.h"

#include "text/number_text.h"

namespace quendal {

std::string Platform::formatReal(std::string_view pattern, double value) const {
    return quendal::formatReal(pattern, value, locale_.decimalSeparator);
}

}  // namespace quendal
