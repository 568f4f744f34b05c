#include "app/earlier_run_boxes.h"

#include <stdexcept>

#include "app/background_read.h"
#include "app/earlier_files.h"
#include "app/messages.h"
#include "import/measurement_sniff.h"
#include "input/density_file.h"
#include "text/native_path.h"

namespace quendal {

std::optional<EarlierRun> readEarlierRun(Platform& platform, const std::string& path,
                                         std::optional<TextEncoding> encoding,
                                         const BuiltCurves& current) {
    const ConversionOptions options{current.autoCorrected, platform.locale(), encoding,
                                    std::nullopt, current.smoothed.has_value()};
    const std::string name = pathText(nativePath(path).filename());
    const std::optional<Result<std::string>> bytes = readInBackground<Result<std::string>>(
        platform, [path] { return readDensityFileBytes(path, Blocking::Never); });
    if (!bytes) {
        return std::nullopt;  // the window was closed meanwhile
    }
    std::optional<Result<EarlierRun>> earlier;
    if (*bytes) {
        std::optional<Result<ImportOptions>> importOptions = Result<ImportOptions>(ImportOptions{});
        if (looksLikePatchNamedMeasurements(**bytes)) {
            importOptions = askedImportOptions(platform, {**bytes}, path, {});
        }
        if (!importOptions) {
            return std::nullopt;
        }
        // A template that cannot be read is said as the file's own problems are.
        earlier = *importOptions ? earlierRunOfFile(**bytes, name, options, **importOptions)
                                 : Result<EarlierRun>(importOptions->problem());
    } else {
        earlier = bytes->problem();
    }
    if (*earlier) {
        return std::move(**earlier);
    }
    for (const ProblemBox& box : earlier->problem().boxes) {
        if (box.style == BoxStyle::Unexpected) {
            throw std::runtime_error(box.where.what);
        }
        platform.errorBox(messages::errorBoxText(box.message), earlierRunReason(box, name));
    }
    return std::nullopt;
}

}  // namespace quendal
