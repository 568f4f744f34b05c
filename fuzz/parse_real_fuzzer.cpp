// Reading and writing reals: parseReal on any word, formatReal on any double.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "text/number_text.h"

namespace {

constexpr const char* kSeparators[] = {".", ",", "\xD9\xAB"};  // the last: Arabic, two bytes

// A formatted value reads back within half its last digit (and the rounding of the read).
void checkReadsBack(double value, std::string_view separator) {
    using namespace quendal;
    if (!std::isfinite(value)) {
        (void)formatReal("0.000", value, separator);
        return;
    }
    for (const auto& [pattern, half] :
         {std::pair{"0", 0.5}, std::pair{"0.000", 5e-4}, std::pair{"0.000000", 5e-7}}) {
        const std::string text = formatReal(pattern, value, separator);
        const auto back = parseReal(text, separator);
        QUENDAL_FUZZ_CHECK(back.has_value());
        QUENDAL_FUZZ_CHECK(std::fabs(*back - value) <= half + std::fabs(value) * DBL_EPSILON);
        QUENDAL_FUZZ_CHECK(text.front() != '-' || *back < 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendal;
    const fuzz::Input input = fuzz::splitInput(data, size);
    const std::string_view separator = kSeparators[input.selector % 3];

    const auto value = parseReal(input.bytes, separator);
    if (value) {
        QUENDAL_FUZZ_CHECK(std::isfinite(*value));
        checkReadsBack(*value, separator);
        // A sign in front negates what was read.
        if (!input.bytes.empty() && input.bytes.front() >= '0' && input.bytes.front() <= '9') {
            std::string withSign = "-";
            withSign.append(input.bytes);
            const auto negated = parseReal(withSign, separator);
            QUENDAL_FUZZ_CHECK(negated.has_value() && *negated == -*value);
        }
    }

    // The same bytes taken as a double reach every corner: subnormals, infinities, NaN.
    if (input.bytes.size() >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, input.bytes.data(), sizeof raw);
        checkReadsBack(raw, separator);
    }
    return 0;
}
