#include "output/ramp_report_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "curves/ramp_report.h"

namespace quendal {
namespace {

using Row = std::vector<std::string>;

constexpr std::string_view kColumnGap = "  ";
constexpr std::string_view kEveryStepRises = "Every step rises above the one before.";
constexpr std::string_view kNonRisingTitle =
    "Steps that do not rise (step 1 is the lowest coverage):";

// Columns line up by character, and a decimal separator may take more than one byte.
std::size_t displayWidth(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

std::string padded(const std::string& cell, std::size_t width, bool alignLeft) {
    const std::string blanks(width - displayWidth(cell), ' ');
    return alignLeft ? cell + blanks : blanks + cell;
}

/// The rows as lines: the first column aligned left (the ink), the others right (numbers).
TextList alignedTable(const std::vector<Row>& rows) {
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    TextList lines;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                line += kColumnGap;
            }
            line += padded(row[c], widths[c], c == 0);
        }
        lines.push_back(line);
    }
    return lines;
}

std::string titleOf(RampSource source, std::size_t steps) {
    const std::string densities =
        source == RampSource::Measured ? "as measured" : "as written after auto-correction";
    return "Ramps " + densities + ", " + std::to_string(steps) + " steps each";
}

void append(TextList& lines, const TextList& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

TextList rampReportLines(const InkDensities& inks, RampSource source,
                         const RealFormatter& formatReal) {
    const auto density = [&formatReal](double value) { return formatReal(kDensityPattern, value); };
    std::vector<Row> summary = {{"ink", "lowest", "highest", "range", "not rising"}};
    std::vector<Row> nonRising = {{"ink", "step", "density", "before"}};
    for (const auto& [ink, densities] : rampsInFileOrder(inks)) {
        const RampReport report = reportRamp(*densities);
        summary.push_back({std::string(ink), density(report.lowest), density(report.highest),
                           density(report.range), std::to_string(report.nonRising.size())});
        for (const NonRisingStep& step : report.nonRising) {
            nonRising.push_back({std::string(ink), std::to_string(step.step), density(step.density),
                                 density(step.previous)});
        }
    }
    TextList lines = {titleOf(source, inks.cyanArray.size())};
    append(lines, alignedTable(summary));
    if (nonRising.size() == 1) {
        lines.emplace_back(kEveryStepRises);
    } else {
        lines.emplace_back(kNonRisingTitle);
        append(lines, alignedTable(nonRising));
    }
    return lines;
}

}  // namespace quendal
