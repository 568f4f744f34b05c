#include "output/run_comparison.h"

#include <string>

#include "output/text_table.h"

namespace quendal {
namespace {

std::vector<double> levelsOf(const std::vector<LadderStep>& ladder) {
    std::vector<double> levels;
    levels.reserve(ladder.size());
    for (const LadderStep& step : ladder) {
        levels.push_back(static_cast<double>(step.hexPercent));
    }
    return levels;
}

std::string titleOf(const RunComparison& comparison, std::string_view earlierName) {
    std::string title = "Compared with " + std::string(earlierName) +
                        ": current minus earlier density, " +
                        std::to_string(comparison.ladder.size()) + " steps each";
    if (comparison.earlierSteps != comparison.ladder.size()) {
        title += " (the earlier " + std::to_string(comparison.earlierSteps) +
                 " steps resampled to these)";
    }
    return title;
}

}  // namespace

Result<RunComparison> compareRuns(const std::vector<LadderStep>& ladder,
                                  const InkDensities& current,
                                  const std::vector<LadderStep>& earlierLadder,
                                  const InkDensities& earlier) {
    const std::vector<double> levels = levelsOf(ladder);
    const std::vector<double> earlierLevels = levelsOf(earlierLadder);
    RunComparison comparison{ladder, earlierLadder.size(), {}};
    for (std::size_t i = 0; i < kCurvesFileInks.size(); ++i) {
        const Ink ink = kCurvesFileInks[i];
        Result<RampDifference> difference =
            compareRamp(levels, current[ink], earlierLevels, earlier[ink]);
        if (!difference) {
            return difference.problem();
        }
        comparison.inks[i] = {inkWord(ink), std::move(*difference)};
    }
    return comparison;
}

bool exceedsTolerance(const RunComparison& comparison, double tolerance) {
    for (const RunComparison::InkDifference& ink : comparison.inks) {
        if (ink.difference.largest > tolerance + kToleranceSlack) {
            return true;
        }
    }
    return false;
}

TextList comparisonLines(const RunComparison& comparison, std::string_view earlierName,
                         const RealFormatter& formatReal) {
    const auto density = [&formatReal](double value) { return formatReal(kDensityPattern, value); };
    std::vector<TableRow> summary = {{"ink", "largest", "at step", "mean"}};
    TableRow heading = {"step", "coverage"};
    for (const RunComparison::InkDifference& ink : comparison.inks) {
        const RampDifference& difference = ink.difference;
        summary.push_back({std::string(ink.ink), density(difference.largest),
                           std::to_string(difference.largestStep), density(difference.mean)});
        heading.emplace_back(ink.ink);
    }
    std::vector<TableRow> steps = {heading};
    for (std::size_t p = 0; p < comparison.ladder.size(); ++p) {
        TableRow row = {std::to_string(p + 1),
                        formatReal(kFractionPattern, comparison.ladder[p].hexPercent)};
        for (const RunComparison::InkDifference& ink : comparison.inks) {
            row.push_back(density(ink.difference.differences.at(p)));
        }
        steps.push_back(std::move(row));
    }
    TextList lines = {titleOf(comparison, earlierName),
                      "Largest and mean absolute difference per ink:"};
    appendLines(lines, alignedTable(summary));
    lines.emplace_back("Difference at every step (step 1 is the lowest coverage):");
    appendLines(lines, alignedTable(steps));
    return lines;
}

}  // namespace quendal
