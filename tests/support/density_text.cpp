#include "support/density_text.h"

#include <cstdio>
#include <stdexcept>

#include "input/density_file_markers.h"

namespace quendal::test {
namespace {

std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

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
