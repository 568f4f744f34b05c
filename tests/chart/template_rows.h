#pragma once

#include <array>
#include <map>
#include <sstream>
#include <string>

namespace quendal::chart {

/// The four ink percentages of a template's data rows, by SAMPLE_LOC.
inline std::map<std::string, std::array<double, 4>> templateRows(const std::string& text) {
    std::map<std::string, std::array<double, 4>> rows;
    std::istringstream lines(text);
    std::string line;
    bool data = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line == "BEGIN_DATA" || line == "END_DATA") {
            data = line == "BEGIN_DATA";
            continue;
        }
        if (data) {
            std::istringstream row(line);
            int id = 0;
            std::string location;
            std::array<double, 4> inks{};
            row >> id >> location >> inks[0] >> inks[1] >> inks[2] >> inks[3];
            rows[location] = inks;
        }
    }
    return rows;
}

}  // namespace quendal::chart
