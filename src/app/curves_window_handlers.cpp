/*
 * Keeps the state behind the Curves window and carries out its buttons. A new build or a changed
 * comparison is stored in the state first, and one redraw step then derives the chart model and
 * report from it and raises the generation a front watches. Export and print build their page
 * afresh from the same stored curves and comparison, so they match what is shown. Dialogs, drawing
 * and error boxes are reached through the platform and the front's functions.
 */
#include "app/curves_window_handlers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/earlier_run_boxes.h"
#include "app/encoding_entries.h"
#include "app/messages.h"
#include "app/page_file_names.h"
#include "text/native_path.h"
#include "text/number_text.h"
#include "text/todays_date.h"

namespace quendal {
namespace {

constexpr std::string_view kPageNotWritten = "The curves page could not be written.";
constexpr std::string_view kPageNotPrinted = "The curves page could not be printed.";

std::string fileNameOf(const std::string& path) {
    return pathText(nativePath(path).filename());
}

}  // namespace

CurvesWindowHandlers::CurvesWindowHandlers(Platform& platform, CurvesPlatform front)
    : platform_(platform), front_(std::move(front)) {
    // Fills the derived state at once, so a front finds an empty report and a generation of 1
    // before any build has been followed.
    redraw();
}

RealFormatter CurvesWindowHandlers::formatter() const {
    return realFormatter(platform_.locale().decimalSeparator);
}

bool CurvesWindowHandlers::followBuild(const WindowState& main) {
    // followed_ starts empty and an empty optional equals no number, so the first call takes the
    // main window's state even when its generation is 0.
    if (followed_ == main.builtCurvesGeneration) {
        return false;
    }
    followed_ = main.builtCurvesGeneration;
    // The curves and both file names are taken together, since the page title, the export
    // suggestion and the dialog's starting place must belong to the curves shown. Without a build
    // the optional is copied empty, which clears the chart in redraw.
    state_.builtCurves = main.builtCurves;
    state_.densityFileName = main.labelDensityFileName;
    state_.densityFilePath = main.labelRealFileName;
    redraw();
    return true;
}

// A comparison outlives builds and opens: the next build is compared with the same file.
void CurvesWindowHandlers::redraw() {
    // The pointer refers into state_.earlier and is null without a comparison; it is used only
    // within this call, so replacing the comparison later leaves nothing dangling.
    const EarlierRun* earlier = state_.earlier ? &*state_.earlier : nullptr;
    if (state_.builtCurves) {
        state_.curvesChart =
            curvesChartModel(*state_.builtCurves, earlier ? &earlier->curves : nullptr);
        state_.rampReport = curvesReportLines(*state_.builtCurves, earlier, formatter());
    } else {
        state_.curvesChart.reset();
        state_.rampReport = TextList{};
    }
    // Raised on every call, also when nothing is built, because a front compares this number to
    // decide whether to paint. Code that changes the curves or the comparison must therefore end
    // in redraw.
    ++state_.generation;
}

bool CurvesWindowHandlers::enabled(CurvesControl control) const {
    const bool shown = state_.builtCurves.has_value();
    switch (control) {
        case CurvesControl::buttonCompareWith:
        case CurvesControl::buttonExport:
        case CurvesControl::buttonPrint:
            return shown;
        case CurvesControl::buttonClearComparison:
            return shown && state_.earlier.has_value();
        case CurvesControl::curvesChart:
        case CurvesControl::rampReport:
            return true;
    }
    // Reached only by a value outside the enumerators; leaving out a default lets a compiler warn
    // when a new control is not handled above.
    return false;
}

CurvesControl CurvesWindowHandlers::firstFocus() const {
    // The tab order decides, not the order of the enumerators. Buttons are disabled while nothing
    // is built, so the search then passes over them to the chart or report, whichever the table
    // lists first.
    for (const CurvesControl control : kCurvesTabOrder) {
        if (enabled(control)) {
            return control;
        }
    }
    return CurvesControl::rampReport;
}

void CurvesWindowHandlers::click(CurvesControl control) {
    // Clicks are checked here as well as in a front, so one arriving for a disabled button does
    // nothing. The button methods can also be called directly, which is why those that need curves
    // test for them again.
    if (!enabled(control)) {
        return;
    }
    switch (control) {
        case CurvesControl::buttonCompareWith:
            buttonCompareWithClick();
            break;
        case CurvesControl::buttonClearComparison:
            buttonClearComparisonClick();
            break;
        case CurvesControl::buttonExport:
            buttonExportClick();
            break;
        case CurvesControl::buttonPrint:
            buttonPrintClick();
            break;
        case CurvesControl::curvesChart:
        case CurvesControl::rampReport:
            break;
    }
}

void CurvesWindowHandlers::buttonCompareWithClick() {
    if (!state_.builtCurves) {
        return;
    }
    const OpenDialogResult choice = front_.openEarlierRunDialog({state_.densityFilePath, {}});
    if (!choice.accepted) {
        return;
    }
    // Built as the curves shown were (smoothed, auto-corrected), so that only the prints differ.
    std::optional<EarlierRun> earlier = readEarlierRun(
        platform_, choice.path, encodingOfEntry(choice.encodingIndex), *state_.builtCurves);
    // Nothing comes back after a cancelled dialog or a reported problem, and the comparison
    // already shown then stays.
    if (earlier) {
        compareWith(std::move(*earlier));
    }
}

void CurvesWindowHandlers::compareWith(EarlierRun earlier) {
    state_.earlier = std::move(earlier);
    redraw();
}

void CurvesWindowHandlers::buttonClearComparisonClick() {
    state_.earlier.reset();
    redraw();
}

std::string CurvesWindowHandlers::pageTitle() const {
    return "Curves of " + state_.densityFileName;
}

CurvesPage CurvesWindowHandlers::page() const {
    // Calling this without curves is a programming error, so it throws instead of returning an
    // empty page; the export and print handlers test for curves before they get here.
    if (!state_.builtCurves) {
        throw std::logic_error("no curves are shown");
    }
    return curvesPage(state_.densityFileName, todaysDate(), *state_.builtCurves,
                      state_.earlier ? &*state_.earlier : nullptr,
                      platform_.locale().decimalSeparator);
}

// Each density file is first offered a page named after it, in its folder; after that, the
// user's own choice for it, even one refused.
void CurvesWindowHandlers::buttonExportClick() {
    if (!state_.builtCurves) {
        return;
    }
    const std::span<const PageFormat> writable = front_.pageFormats;
    // The type chosen last wins, otherwise the first format the front lists. front() requires that
    // list to hold at least one format.
    const PageFormat offeredType = state_.exportType.value_or(writable.front());
    // A new suggestion is made only when another density file is shown or no name is kept yet.
    // Exporting the same file twice therefore offers the second time what was chosen the first
    // time.
    if (state_.exportPathFor != state_.densityFilePath || state_.exportPath.empty()) {
        state_.exportPathFor = state_.densityFilePath;
        state_.exportPath = suggestedPageName(state_.densityFilePath, offeredType);
    }
    const std::optional<ExportChoice> choice =
        front_.exportPageDialog(state_.exportPath, offeredType);
    // Cancelling leaves before the choice is stored, so the name and type offered next time are
    // unchanged.
    if (!choice || choice->path.empty()) {
        return;
    }
    state_.exportPath = choice->path;
    state_.exportType = choice->type;
    const std::optional<std::string> path = pageFileName(choice->path, choice->type);
    // The format is read from the completed name rather than taken straight from the dialog, so
    // the file's content agrees with its name. No name, no known format, or one the front cannot
    // draw all end in the same refusal.
    const std::optional<PageFormat> format = path ? pageFormatOf(*path) : std::nullopt;
    if (!format || std::ranges::find(writable, *format) == writable.end()) {
        platform_.errorBox(messages::errorBoxText(pageTypeRefusal(writable)),
                           pageTypeRefusalReason(fileNameOf(choice->path), writable));
        return;
    }
    // Replaces the name as typed with the completed one, so the next export offers the file
    // actually asked for, even if the writing below fails.
    state_.exportPath = *path;
    const Result<void> written = front_.writePage(*path, *format, page(), pageTitle());
    if (!written) {
        platform_.errorBox(messages::errorBoxText(kPageNotWritten), written.problem().reason());
    }
}

void CurvesWindowHandlers::buttonPrintClick() {
    if (!state_.builtCurves) {
        return;
    }
    const Result<void> printed = front_.printPage(page(), pageTitle());
    if (!printed) {
        platform_.errorBox(messages::errorBoxText(kPageNotPrinted), printed.problem().reason());
    }
}

}  // namespace quendal
