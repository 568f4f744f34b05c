// The window's "Make Target Chart...": the converter's --make-chart behind two dialogs.
#include <optional>
#include <stdexcept>
#include <string>

#include "app/background_read.h"
#include "app/calibration_curves_window.h"
#include "app/chart_file_types.h"
#include "app/messages.h"
#include "app/product_info.h"
#include "chart/chart_making.h"
#include "chart/instruments.h"
#include "chart/locale_paper.h"

namespace quendal {
namespace {

// Offered afresh each time: a new seed from the clock, the paper of the user's locale.
chart::ChartChoices offeredChoices() {
    return {{},
            chart::kDefaultChartSteps,
            std::string(chart::instruments().front().name),
            std::string(chart::localePaperName()),
            chart::clockSeed()};
}

// The name chosen, with the chosen type's extension where it has none of a chart's.
std::string chartPathOf(const SaveDialogResult& saved) {
    if (chart::chartFormatKnown(saved.path) || saved.filterIndex >= kChartFileTypes.size()) {
        return saved.path;
    }
    return saved.path + std::string(kChartFileTypes[saved.filterIndex].extension);
}

TextList chartSummary(const chart::ChartChoices& made, const std::string& templatePath) {
    return {"Target chart: " + fullPath(made.path), "Its template: " + fullPath(templatePath),
            std::to_string(made.steps.value_or(chart::kDefaultChartSteps)) + " steps an ink, for " +
                made.instrument + " on " + made.paper + ", seed " +
                std::to_string(made.seed.value_or(0)),
            "Print it, measure it, then bring the readings in with \"Import Measurements...\"."};
}

}  // namespace

void TfCalibrationCurves::makeTargetChartClick() {
    const ChartDialogResult chosen = platform_.targetChartDialog(offeredChoices());
    if (!chosen.accepted) {
        return;
    }
    const SaveDialogResult saved = platform_.saveTargetChartDialog({fileAtHand(), {}});
    if (!saved.accepted) {
        return;
    }
    chart::ChartChoices choices = chosen.choices;
    choices.path = chartPathOf(saved);
    // Drawing a large TIFF takes a while, and the files may be on a stalled mount.
    const std::optional<Result<std::string>> templatePath = readInBackground<Result<std::string>>(
        platform_, [choices] { return chart::writeChartFiles(choices, product::kName); });
    if (!templatePath) {
        return;  // the window was closed meanwhile
    }
    if (!*templatePath) {
        const ProblemBox& why = templatePath->problem().first();
        showError(messages::kTargetChartFileError,
                  why.namesItsFile
                      ? why.where.what
                      : shownFileName(choices.path) + ": not written: " + why.where.what);
        return;
    }
    state_.MemoCalibration = chartSummary(choices, **templatePath);
    state_.chartTemplateWritten = fullPath(**templatePath);
}

}  // namespace quendal
