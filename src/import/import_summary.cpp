#include <array>
#include <charconv>

#include "import/colorimetric_density.h"
#include "import/import_measurements.h"
#include "import/print_average.h"

namespace quendal {
namespace {

std::string number(double value, std::chars_format format, int decimals) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, decimals);
    return std::string(buffer.data(), result.ptr);
}

// The patches whose estimate left the colorimetric map, each where it lies on the chart, so
// that the lab knows which to measure again with a densitometer.
TextList beyondMapLines(const ImportSummary& summary) {
    if (summary.beyondMap.empty()) {
        return {};
    }
    TextList lines{"Readings estimated beyond the colorimetric map, stopped at " +
                   number(kLargestEstimatedDensity, std::chars_format::fixed, 1) + " D:"};
    for (const FlaggedPatch& patch : summary.beyondMap) {
        const std::string level =
            patch.ink ? std::string(inkWord(*patch.ink)) + " " +
                            number(patch.percent, std::chars_format::general, 17) + "%"
                      : std::string("paper");
        lines.push_back("  " + level + (patch.place.empty() ? "" : " (patch " + patch.place + ")"));
    }
    return lines;
}

void appendLines(TextList& lines, const TextList& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

TextList importSummaryLines(const ImportSummary& summary, std::string_view sourceName) {
    TextList lines{"Imported measurements: " + std::string(sourceName)};
    if (!summary.instrument.empty()) {
        lines.push_back("Instrument: " + summary.instrument);
    }
    lines.push_back("Densities: " + summary.densitySource);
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
    appendLines(lines, beyondMapLines(summary));
    return lines;
}

}  // namespace quendal
