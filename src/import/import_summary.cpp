#include "import/import_measurements.h"

namespace quendal {

TextList importSummaryLines(const ImportSummary& summary, std::string_view sourceName) {
    TextList lines{"Imported measurements: " + std::string(sourceName)};
    if (!summary.instrument.empty()) {
        lines.push_back("Instrument: " + summary.instrument);
    }
    lines.push_back("Densities: " + summary.densitySource);
    std::string levels = "Levels per ink:";
    for (std::size_t ink = 0; ink < 4; ++ink) {
        levels += (ink == 0 ? " " : ", ") + std::string(kImportInkNames[ink]) + " " +
                  std::to_string(summary.levelsPerInk[ink]);
    }
    lines.push_back(levels);
    lines.push_back("Repeated patches averaged: " + std::to_string(summary.repeatsAveraged));
    lines.push_back("Steps made: " + std::to_string(summary.steps) + " per ink");
    return lines;
}

}  // namespace quendal
