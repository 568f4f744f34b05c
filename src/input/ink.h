#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quendal {

/// The four inks of a density file. Each file names them in an order of its own, so code walks
/// one of the two orders below rather than counting positions.
enum class Ink { Black, Cyan, Magenta, Yellow };

inline constexpr std::size_t kInkCount = 4;

/// The order of the density file's blocks of rows, and of a measurement file's ramps.
inline constexpr std::array<Ink, kInkCount> kDensityFileInks = {Ink::Black, Ink::Cyan, Ink::Magenta,
                                                                Ink::Yellow};

/// The order of the calibration curves file's sections, and of every view of the curves.
inline constexpr std::array<Ink, kInkCount> kCurvesFileInks = {Ink::Cyan, Ink::Magenta, Ink::Yellow,
                                                               Ink::Black};

/// The lower-case word the curves file and every view name the ink by.
constexpr std::string_view inkWord(Ink ink) {
    switch (ink) {
        case Ink::Black:
            return "black";
        case Ink::Cyan:
            return "cyan";
        case Ink::Magenta:
            return "magenta";
        case Ink::Yellow:
            break;
    }
    return "yellow";
}

/// One value for each ink, found by the ink rather than by a position. A brace list gives the
/// values in the order of the enumeration, the density file's: black, cyan, magenta, yellow.
template <typename T>
struct PerInk {
    std::array<T, kInkCount> values{};

    T& operator[](Ink ink) { return values[static_cast<std::size_t>(ink)]; }
    const T& operator[](Ink ink) const { return values[static_cast<std::size_t>(ink)]; }

    bool operator==(const PerInk&) const = default;
};

}  // namespace quendal
