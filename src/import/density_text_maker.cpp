#include "import/density_text_maker.h"

#include <string>

#include "input/density_file_markers.h"
#include "text/number_text.h"

namespace quendal {
namespace {

constexpr PerInk<char> kInkLetters = {{'K', 'C', 'M', 'Y'}};

// The patch's name: the ink letter and its coverage in percent, e.g. K6.25; one word, so the
// readings keep their places.
std::string sampleName(Ink ink, double percent) {
    std::string name(1, kInkLetters[ink]);
    appendFixed(name, percent, 2, ".");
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
                appendFixed(line, reading, 4, ".");
            }
            text.push_back(line);
        }
    }
    text.push_back(std::string(kEndDataLine));
    return text;
}

}  // namespace quendal
