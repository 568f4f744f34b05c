#include "support/density_text.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "input/density_file_markers.h"
#include "support/plain_number.h"

namespace quendal::test {
namespace {

std::string twoDecimals(double value) {
    return plainFixed(value, 2);
}

constexpr PerInk<char> kInkLetters = {{'K', 'C', 'M', 'Y'}};

// Readings of paper and of each ink's solid (black, cyan, magenta, yellow), after inkjet ramps.
constexpr std::array<double, 4> kPaper = {0.06, 0.05, 0.01, 0.06};
constexpr PerInk<std::array<double, 4>> kSolids = {{{{1.60, 1.58, 1.54, 1.56},
                                                     {1.48, 0.85, 0.39, 1.09},
                                                     {0.25, 1.47, 0.98, 0.62},
                                                     {0.07, 0.15, 0.95, 0.10}}}};

std::string decimals(double value, int digits) {
    return plainFixed(value, digits);
}

// "K5.88": the ink's letter and the percent, trailing zeros dropped.
std::string inkSampleName(Ink ink, double percent) {
    std::string number = decimals(percent, 2);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return kInkLetters[ink] + number;
}

}  // namespace

std::array<double, 4> inkReadings(Ink ink, double fraction) {
    const double gained = 1.0 - std::pow(1.0 - fraction, 2.0);
    std::array<double, 4> readings{};
    for (std::size_t i = 0; i < readings.size(); ++i) {
        readings[i] = kPaper[i] + (kSolids[ink][i] - kPaper[i]) * gained;
    }
    return readings;
}

double inkDensity(Ink ink, double fraction) {
    const std::array<double, 4> r = inkReadings(ink, fraction);
    return (r[0] + r[1] + r[2] + r[3]) / 4.0;
}

TextList inkRampsText(const InkRamps& ramps) {
    TextList text = densityText(0);
    text.resize(text.size() - 1);  // END_DATA follows the rows
    int id = 0;
    for (const Ink ink : ramps.order) {
        for (int step = 0; step < ramps.steps; ++step) {
            const double fraction = static_cast<double>(step) / (ramps.steps - 1);
            const std::array<double, 4> r = inkReadings(ink, fraction);
            ++id;
            std::string row =
                std::to_string(id) + "\t" +
                (ramps.inkNames ? inkSampleName(ink, 100.0 * fraction) : "P" + std::to_string(id));
            for (const double reading : r) {
                row += "\t" + decimals(reading, 4);
            }
            text.push_back(row);
        }
    }
    for (const std::string& row : ramps.trailingRows) {
        text.push_back(row);
    }
    text.emplace_back(kEndDataLine);
    return text;
}

double sampleDensity(int row) {
    return 0.05 + 0.01 * row;
}

std::string dataRow(int id, const std::string& name, double red, double green, double blue,
                    double vis) {
    return std::to_string(id) + "\t" + name + "\t" + twoDecimals(red) + "\t" + twoDecimals(green) +
           "\t" + twoDecimals(blue) + "\t" + twoDecimals(vis);
}

TextList densityText(std::int32_t dataRows) {
    TextList text = {"CGATS.17",
                     "ORIGINATOR\t\"test\"",
                     "NUMBER_OF_FIELDS\t6",
                     "BEGIN_DATA_FORMAT",
                     std::string(kColumnHeaderLine),
                     "END_DATA_FORMAT",
                     "NUMBER_OF_SETS\t" + std::to_string(dataRows),
                     std::string(kBeginDataLine)};
    for (int row = 0; row < dataRows; ++row) {
        const double d = sampleDensity(row);
        text.push_back(dataRow(row + 1, "P" + std::to_string(row + 1), d, d, d, d));
    }
    text.emplace_back(kEndDataLine);
    return text;
}

std::size_t lineIndex(const TextList& text, const std::string& line) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == line) {
            return i;
        }
    }
    throw std::logic_error("line not in text: " + line);
}

std::string joinLines(const TextList& lines, const std::string& lineEnd) {
    std::string joined;
    for (const auto& line : lines) {
        joined += line;
        joined += lineEnd;
    }
    return joined;
}

}  // namespace quendal::test
