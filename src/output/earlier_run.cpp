#include "output/earlier_run.h"

#include "input/density_file.h"
#include "output/curves_file.h"
#include "text/native_path.h"

namespace quendal {

std::string earlierRunTitle(const EarlierRun& earlier) {
    switch (earlier.kind) {
        case EarlierKind::CurvesFile:
            return earlier.name + " (a calibration curves file)";
        case EarlierKind::MeasurementFile:
            return earlier.name + " (a measurement file" +
                   (earlier.chartTemplate.empty()
                        ? std::string()
                        : ", with the chart template " + earlier.chartTemplate) +
                   ")";
        case EarlierKind::DensityFile:
            break;
    }
    return earlier.name + " (a density file)";
}

Result<EarlierRun> readEarlierRun(const std::string& path, const ConversionOptions& options,
                                  Blocking blocking) {
    const Result<std::string> bytes = readDensityFileBytes(path, blocking);
    if (!bytes) {
        return bytes.problem();
    }
    return earlierRunOfBytes(*bytes, pathText(nativePath(path).filename()), options);
}

Result<EarlierRun> earlierRunOfBytes(std::string_view bytes, const std::string& name,
                                     const ConversionOptions& options) {
    const Result<TextList> text = readDensityText(bytes, options.encoding, options.locale.charset);
    if (!text) {
        return text.problem();
    }
    if (!looksLikeCurveSections(*text)) {
        return earlierRunOfText(*text, name, options);
    }
    // Written as it was built: nothing to smooth or correct again.
    Result<CurveSections> sections = readCurveSections(*text, options.locale.decimalSeparator);
    if (!sections) {
        return sections.problem();
    }
    BuiltCurves curves;
    curves.ladder = std::move(sections->ladder);
    curves.measured = sections->densities;
    curves.asBuilt = std::move(sections->densities);
    return EarlierRun{name, std::move(curves), EarlierKind::CurvesFile, {}};
}

Result<EarlierRun> earlierRunOfText(const TextList& densityText, const std::string& name,
                                    const ConversionOptions& options) {
    Result<Conversion> conversion = convertDensityText(densityText, options);
    if (!conversion) {
        return conversion.problem();
    }
    return EarlierRun{name, std::move(conversion->curves), EarlierKind::DensityFile, {}};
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
