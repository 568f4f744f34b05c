#include "import/density_text_maker.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

#include "input/density_file_markers.h"

namespace quendal {
namespace {

constexpr PerInk<char> kInkLetters = {{'K', 'C', 'M', 'Y'}};

// Fixed decimals with a full stop whatever the locale; a value that rounds to zero is written
// without a sign.
void appendFixed(std::string& line, double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) == 0.0) {
        value = 0.0;
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        // The import refuses such readings first; a cut number must never reach the text.
        throw std::length_error("a reading too long to write: " + std::to_string(value));
    }
    line.append(buffer.data(), result.ptr);
}

// The patch's name: the ink letter and its coverage in percent, e.g. K6.25; one word, so the
// readings keep their places.
std::string sampleName(Ink ink, double percent) {
    std::string name(1, kInkLetters[ink]);
    appendFixed(name, percent, 2);
    while (name.back() == '0') {
        name.pop_back();
    }
    if (name.back() == '.') {
        name.pop_back();
    }
    return name;
}

}  // namespace

TextList makeDensityText(const PerInk<std::vector<Readings>>& ramps,
                         const std::vector<double>& percents, std::string_view madeHow) {
    const std::size_t steps = ramps[Ink::Black].size();
    const std::string rows = std::to_string(steps * kInkCount);
    TextList text{"CGATS.17",
                  "ORIGINATOR\t\"Quendal Linearization\"",
                  "DESCRIPTOR\t\"Four ink ramps, " + std::to_string(steps) + " patches each, " +
                      std::string(madeHow) + "\"",
                  "NUMBER_OF_FIELDS\t6",
                  "BEGIN_DATA_FORMAT",
                  std::string(kColumnHeaderLine),
                  "END_DATA_FORMAT",
                  "NUMBER_OF_SETS\t" + rows,
                  std::string(kBeginDataLine)};
    std::size_t id = 0;
    std::string line;
    for (const Ink ink : kDensityFileInks) {
        for (std::size_t step = 0; step < steps; ++step) {
            line = std::to_string(++id) + '\t' + sampleName(ink, percents[step]);
            for (const double reading : ramps[ink][step]) {
                line += '\t';
                appendFixed(line, reading, 4);
            }
            text.push_back(line);
        }
    }
    text.push_back(std::string(kEndDataLine));
    return text;
}

}  // namespace quendal
