#include "output/ramp_report_text.h"

#include <string>
#include <utility>
#include <vector>

#include "curves/ramp_report.h"
#include "output/text_table.h"
#include "text/number_text.h"

namespace quendal {
namespace {

constexpr std::string_view kEveryStepRises = "Every step rises above the one before.";
constexpr std::string_view kNonRisingTitle =
    "Steps that do not rise (step 1 is the lowest coverage):";

std::string titleOf(RampSource source, std::size_t steps) {
    const std::string densities =
        source == RampSource::Measured ? "as measured" : "as written after auto-correction";
    return "Ramps " + densities + ", " + std::to_string(steps) + " steps each";
}

}  // namespace

TextList rampReportLines(const InkDensities& inks, RampSource source,
                         const RealFormatter& formatReal) {
    const auto density = [&formatReal](double value) { return formatReal(kDensityPattern, value); };
    std::vector<TableRow> summary = {{"ink", "lowest", "highest", "range", "not rising"}};
    std::vector<TableRow> nonRising = {{"ink", "step", "density", "before"}};
    for (const Ink inkName : kCurvesFileInks) {
        const std::string_view ink = inkWord(inkName);
        const RampReport report = reportRamp(inks[inkName]);
        summary.push_back({std::string(ink), density(report.lowest), density(report.highest),
                           density(report.range), std::to_string(report.nonRising.size())});
        for (const NonRisingStep& step : report.nonRising) {
            nonRising.push_back({std::string(ink), std::to_string(step.step), density(step.density),
                                 density(step.previous)});
        }
    }
    TextList lines = {titleOf(source, inks[Ink::Cyan].size())};
    appendLines(lines, alignedTable(summary));
    if (nonRising.size() == 1) {
        lines.emplace_back(kEveryStepRises);
    } else {
        lines.emplace_back(kNonRisingTitle);
        appendLines(lines, alignedTable(nonRising));
    }
    return lines;
}

RealFormatter realFormatter(std::string decimalSeparator) {
    return [separator = std::move(decimalSeparator)](std::string_view pattern, double value) {
        return formatReal(pattern, value, separator);
    };
}

}  // namespace quendal
