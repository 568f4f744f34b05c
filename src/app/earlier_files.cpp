/*
 * Turns the bytes of an earlier file into a run to compare with, and gets the chart template some
 * measurement files need first. The options are settled before the conversion: asking may open a
 * dialog and read a file in the background, while the conversion only works on bytes already in
 * memory. An empty optional means the user or the window ended the matter, whereas a problem
 * inside the result is something to report.
 */
#include "app/earlier_files.h"

#include <algorithm>

#include "app/background_read.h"
#include "app/calibration_curves_window.h"
#include "chart/chart_making.h"
#include "import/chart_template.h"
#include "import/measurement_file_read.h"
#include "import/measurement_sniff.h"

namespace quendal {

Result<EarlierRun> earlierRunOfFile(std::string_view bytes, const std::string& name,
                                    const ConversionOptions& options,
                                    const ImportOptions& importOptions) {
    // Either sniff is enough to send the bytes through the import; everything else is handed on
    // unconverted.
    if (!looksLikeMeasurementFile(bytes) && !looksLikePatchNamedMeasurements(bytes)) {
        return earlierRunOfBytes(bytes, name, options);
    }
    const Result<ImportedMeasurements> imported = importMeasurements(bytes, importOptions, name);
    if (!imported) {
        return imported.problem();
    }
    // The import yields density text, so a measurement file is built by the same options as other
    // earlier files. Its kind and template are added afterwards, as the text alone does not carry
    // them.
    Result<EarlierRun> earlier = earlierRunOfText(imported->densityText, name, options);
    if (earlier) {
        earlier->kind = EarlierKind::MeasurementFile;
        earlier->chartTemplate = imported->summary.chartTemplate;
    }
    return earlier;
}

std::optional<Result<ImportOptions>> askedImportOptions(Platform& platform,
                                                        const std::vector<std::string_view>& bytes,
                                                        const std::string& firstPath,
                                                        ImportOptions base,
                                                        const std::string& chartMade) {
    // One template serves all the files, so a single file that needs it is enough to ask; if none
    // does, the base options return unchanged and no dialog opens.
    if (std::ranges::none_of(bytes, needsChartTemplate)) {
        return Result<ImportOptions>(base);
    }
    // The template of the chart made last, else beside the file it is the template for.
    const DialogStart start = chartMade.empty() ? DialogStart{fullPath(firstPath), {}}
                                                : DialogStart{chartMade, shownFileName(chartMade)};
    const OpenDialogResult choice = platform.openChartTemplateDialog(start);
    if (!choice.accepted) {
        return std::nullopt;
    }
    // A chart chosen stands for the template written beside it.
    const std::string path =
        chart::chartFormatKnown(choice.path) ? chart::templatePathOf(choice.path) : choice.path;
    const std::optional<Result<std::string>> templateBytes = readInBackground<Result<std::string>>(
        platform, [path] { return readMeasurementFile(path, Blocking::Never); });
    if (!templateBytes) {
        return std::nullopt;  // the window was closed meanwhile
    }
    if (!*templateBytes) {
        return Result<ImportOptions>(templateBytes->problem());
    }
    // Two failures are kept apart: the file could not be read, handled above, or its content is
    // not a usable template, handled here. Either way the base options are dropped and the problem
    // is returned.
    Result<ChartTemplate> chart = readChartTemplate(**templateBytes, shownFileName(path));
    if (!chart) {
        return Result<ImportOptions>(chart.problem());
    }
    base.chartTemplate = std::move(*chart);
    return Result<ImportOptions>(base);
}

}  // namespace quendal
