#include "output/earlier_run.h"

#include "input/density_file.h"
#include "text/native_path.h"

namespace quendal {

Result<EarlierRun> readEarlierRun(const std::string& path, const ConversionOptions& options,
                                  Blocking blocking) {
    const Result<TextList> densityText =
        readDensityFile(path, options.encoding, options.locale.charset, blocking);
    if (!densityText) {
        return densityText.problem();
    }
    return earlierRunOfText(*densityText, pathText(nativePath(path).filename()), options);
}

Result<EarlierRun> earlierRunOfText(const TextList& densityText, const std::string& name,
                                    const ConversionOptions& options) {
    Result<Conversion> conversion = convertDensityText(densityText, options);
    if (!conversion) {
        return conversion.problem();
    }
    return EarlierRun{name, std::move(conversion->curves)};
}

std::string earlierRunReason(const ProblemBox& box, std::string_view name) {
    const std::string context = "comparing with " + std::string(name);
    const std::string reason = reasonOf(box, name);
    return reason.empty() ? context : context + ": " + reason;
}

Result<RunComparison> compareWithEarlier(const BuiltCurves& current, const EarlierRun& earlier) {
    return compareRuns(current.ladder, current.asBuilt, earlier.curves.ladder,
                       earlier.curves.asBuilt);
}

}  // namespace quendal
