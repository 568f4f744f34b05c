#include "import/import_measurements.h"
#include "import/print_average.h"

namespace quendal {

TextList importSummaryLines(const ImportSummary& summary, std::string_view sourceName) {
    TextList lines{"Imported measurements: " + std::string(sourceName)};
    if (!summary.instrument.empty()) {
        lines.push_back("Instrument: " + summary.instrument);
    }
    lines.push_back("Densities: " + summary.densitySource);
    lines.insert(lines.end(), summary.notes.begin(), summary.notes.end());
    if (summary.decimalComma) {
        lines.push_back("Decimal separator: comma, as the file writes its numbers");
    }
    std::string levels = "Levels per ink:";
    for (const Ink ink : kDensityFileInks) {
        levels += (ink == kDensityFileInks.front() ? " " : ", ") + std::string(inkWord(ink)) + " " +
                  std::to_string(summary.levelsPerInk[ink]);
    }
    lines.push_back(levels);
    lines.push_back("Repeated patches averaged: " + std::to_string(summary.repeatsAveraged));
    if (!summary.chartTemplate.empty()) {
        lines.push_back("Chart template: " + summary.chartTemplate);
    }
    lines.push_back("Steps made: " + std::to_string(summary.steps) + " per ink" +
                    (summary.stepsCopied ? ", each the readings of its measured patch" : ""));
    for (const std::string_view line : printSpreadLines(summary)) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace quendal
