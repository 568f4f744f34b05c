#include "app/earlier_files.h"

#include <algorithm>
#include <stdexcept>

#include "app/background_read.h"
#include "app/calibration_curves_window.h"
#include "import/chart_template.h"
#include "import/measurement_file_read.h"
#include "import/measurement_sniff.h"

namespace quendal {

Result<EarlierRun> earlierRunOfFile(std::string_view bytes, const std::string& name,
                                    const ConversionOptions& options,
                                    const ImportOptions& importOptions) {
    if (!importAvailable() ||
        !(looksLikeMeasurementFile(bytes) || looksLikePatchNamedMeasurements(bytes))) {
        return earlierRunOfBytes(bytes, name, options);
    }
    ImportedMeasurements imported;
    try {
        imported = importMeasurements(bytes, importOptions, name);
    } catch (const MeasurementFileError& error) {
        return systemProblemOf(messages::kMeasurementFileError, error.what(), BuildButton::Keep);
    }
    Result<EarlierRun> earlier = earlierRunOfText(imported.densityText, name, options);
    if (earlier) {
        earlier->kind = EarlierKind::MeasurementFile;
        earlier->chartTemplate = imported.summary.chartTemplate;
    }
    return earlier;
}

std::optional<ImportOptions> askedImportOptions(Platform& platform,
                                                const std::vector<std::string_view>& bytes,
                                                const std::string& firstPath, ImportOptions base) {
    if (std::ranges::none_of(bytes, needsChartTemplate)) {
        return base;
    }
    const OpenDialogResult choice = platform.openChartTemplateDialog({fullPath(firstPath), {}});
    if (!choice.accepted) {
        return std::nullopt;
    }
    const std::string path = choice.path;
    const std::optional<std::string> templateBytes = readInBackground<std::string>(
        platform, [path] { return readMeasurementFile(path, Blocking::Never); });
    if (!templateBytes) {
        return std::nullopt;  // the window was closed meanwhile
    }
    base.chartTemplate = readChartTemplate(*templateBytes, shownFileName(path));
    return base;
}

}  // namespace quendal
