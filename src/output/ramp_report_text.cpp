#include "output/ramp_report_text.h"

#include <algorithm>
#include <cmath>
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
constexpr std::string_view kCoveragePattern = "0.000";
constexpr double kPercent = 100.0;

std::string titleOf(const BuiltCurves& curves) {
    std::string densities = "as measured";
    if (curves.smoothed && curves.autoCorrected) {
        densities = "as written after smoothing and auto-correction";
    } else if (curves.smoothed) {
        densities = "as smoothed";
    } else if (curves.autoCorrected) {
        densities = "as written after auto-correction";
    }
    return "Ramps " + densities + ", " + std::to_string(curves.asBuilt[Ink::Cyan].size()) +
           " steps each";
}

// Where step `step` (counted from 1) of `ink` was measured on the chart; empty when unknown.
std::string patchOf(const BuiltCurves& curves, Ink ink, std::int32_t step) {
    const std::vector<std::string>& patches = curves.stepPatches[ink];
    const auto index = static_cast<std::size_t>(step - 1);
    return index < patches.size() ? patches[index] : std::string();
}

bool anyPatchNamed(const BuiltCurves& curves) {
    for (const Ink ink : kCurvesFileInks) {
        for (const std::string& patch : curves.stepPatches[ink]) {
            if (!patch.empty()) {
                return true;
            }
        }
    }
    return false;
}

// A table whose "patch" column (after the first two) is left out where no patch is named.
TextList tableWithPatches(std::vector<TableRow> rows, bool withPatches) {
    if (!withPatches) {
        for (TableRow& row : rows) {
            row.erase(row.begin() + 2);
        }
    }
    return alignedTable(rows);
}

class ReportWriter {
  public:
    ReportWriter(const BuiltCurves& curves, const RealFormatter& formatReal)
        : curves_(curves), formatReal_(formatReal), patches_(anyPatchNamed(curves)) {}

    TextList lines() {
        TextList lines = {titleOf(curves_)};
        std::vector<TableRow> summary = {
            {"ink", "lowest", "highest", "range", "not rising", "stops at", "limit"}};
        std::vector<TableRow> nonRising = {{"ink", "step", "patch", "density", "before"}};
        for (const Ink ink : kCurvesFileInks) {
            const RampReport report = reportRamp(curves_.asBuilt[ink]);
            TableRow row = {word(ink), density(report.lowest), density(report.highest),
                            density(report.range), std::to_string(report.nonRising.size())};
            appendStop(row, report.stopsAt);
            summary.push_back(std::move(row));
            for (const NonRisingStep& step : report.nonRising) {
                nonRising.push_back({word(ink), std::to_string(step.step),
                                     patchOf(curves_, ink, step.step), density(step.density),
                                     density(step.previous)});
            }
        }
        appendLines(lines, alignedTable(summary));
        lines.push_back("Stops at: the coverage above which density rises by less than " +
                        formatReal_("0", kInkStopShare * kPercent) +
                        "% of the range; the limit suggested there (100%: rises to the end).");
        if (nonRising.size() == 1) {
            lines.emplace_back(kEveryStepRises);
        } else {
            lines.emplace_back(kNonRisingTitle);
            appendLines(lines, tableWithPatches(std::move(nonRising), patches_));
        }
        appendSmoothing(lines);
        return lines;
    }

  private:
    std::string density(double value) const { return formatReal_(kDensityPattern, value); }
    static std::string word(Ink ink) { return std::string(inkWord(ink)); }

    // The coverage where the ink stops rising and the whole percent at or above it that a RIP's
    // ink limit takes; a ramp that does not rise at all has neither.
    void appendStop(TableRow& row, std::optional<std::int32_t> step) const {
        const auto index = step ? static_cast<std::size_t>(*step - 1) : curves_.ladder.size();
        if (index >= curves_.ladder.size()) {
            row.insert(row.end(), {"-", "-"});
            return;
        }
        const double percent = curves_.ladder[index].hexPercent * kPercent;
        row.push_back(formatReal_(kCoveragePattern, percent) + "%");
        row.push_back(formatReal_("0", std::ceil(percent)) + "%");
    }

    void appendSmoothing(TextList& lines) const {
        if (!curves_.smoothed) {
            return;
        }
        lines.emplace_back(
            "Smoothed, first and last readings kept; change at every step (smoothed minus "
            "measured):");
        std::vector<TableRow> changes = {{"step"}};
        for (const Ink ink : kCurvesFileInks) {
            changes.front().push_back(word(ink));
        }
        const std::size_t steps = curves_.measured[Ink::Cyan].size();
        for (std::size_t p = 0; p < steps; ++p) {
            TableRow row = {std::to_string(p + 1)};
            for (const Ink ink : kCurvesFileInks) {
                row.push_back(density((*curves_.smoothed)[ink][p] - curves_.measured[ink][p]));
            }
            changes.push_back(std::move(row));
        }
        appendLines(lines, alignedTable(changes));
        for (const Ink ink : kCurvesFileInks) {
            if (curves_.leftUnsmoothed[ink]) {
                lines.push_back(word(ink) +
                                " was left as measured: its last reading is not above its first.");
            }
        }
    }

    const BuiltCurves& curves_;
    const RealFormatter& formatReal_;
    bool patches_;
};

}  // namespace

TextList rampReportLines(const BuiltCurves& curves, const RealFormatter& formatReal) {
    return ReportWriter(curves, formatReal).lines();
}

RealFormatter realFormatter(std::string decimalSeparator) {
    return [separator = std::move(decimalSeparator)](std::string_view pattern, double value) {
        return formatReal(pattern, value, separator);
    };
}

}  // namespace quendal
