#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "curves/ink_densities.h"
#include "input/density_file_markers.h"

namespace quendal::bench {

/// Patches per ink of the density files the conversion benchmarks read: the smallest ramp, a
/// middle one and the largest (68, 260 and 964 data rows).
inline constexpr std::int64_t kSmallPerInk = 17;
inline constexpr std::int64_t kMiddlePerInk = 65;
inline constexpr std::int64_t kLargePerInk = 241;

/// The bytes of a density file as a densitometer writes it: four ramps of `perInk` patches,
/// CR LF line ends, readings with three decimals and a little measurement noise. The CGATS
/// keywords NUMBER_OF_FIELDS and NUMBER_OF_SETS are present, so general CGATS readers take it.
inline std::string densityFileBytes(std::int64_t perInk) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> noise(-0.004, 0.004);
    std::string text =
        "CGATS.17\r\nORIGINATOR\t\"densitometer\"\r\nNUMBER_OF_FIELDS\t6\r\n"
        "BEGIN_DATA_FORMAT\r\n";
    text += std::string(kColumnHeaderLine) + "\r\nEND_DATA_FORMAT\r\nNUMBER_OF_SETS\t" +
            std::to_string(4 * perInk) + "\r\n" + std::string(kBeginDataLine) + "\r\n";
    const char* kInks[] = {"K", "C", "M", "Y"};
    for (std::int64_t row = 0; row < 4 * perInk; ++row) {
        const double level = static_cast<double>(row % perInk) / static_cast<double>(perInk - 1);
        char line[160];
        const double d = 0.05 + 1.45 * level;
        std::snprintf(line, sizeof line, "%lld\t%s%lld\t%.3f\t%.3f\t%.3f\t%.3f\r\n",
                      static_cast<long long>(row + 1), kInks[row / perInk],
                      static_cast<long long>(row % perInk), d + noise(random), d + noise(random),
                      d + noise(random), d + noise(random));
        text += line;
    }
    return text + std::string(kEndDataLine) + "\r\n";
}

/// A measured ramp of `count` patches that rises overall but whose noise, up to three steps
/// either way, breaks the order in many places.
inline DensityList noisyRamp(std::size_t count) {
    const double step = 1.5 / static_cast<double>(count - 1);
    std::mt19937 random(42);
    std::uniform_real_distribution<double> noise(-3.0 * step, 3.0 * step);
    DensityList ramp(count);
    for (std::size_t i = 0; i < count; ++i) {
        ramp[i] = 0.05 + step * static_cast<double>(i) + noise(random);
    }
    return ramp;
}

}  // namespace quendal::bench
