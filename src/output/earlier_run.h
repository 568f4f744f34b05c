#pragma once

#include <string>
#include <string_view>

#include "output/conversion.h"
#include "output/run_comparison.h"
#include "text/native_file.h"

namespace quendal {

/// What a lab keeps of an earlier run, which a comparison reads.
enum class EarlierKind { DensityFile, CurvesFile, MeasurementFile };

/// An earlier build to compare the current one with: its file's name, what kind of file it was
/// and the curves it lays out.
struct EarlierRun {
    std::string name;
    BuiltCurves curves;
    EarlierKind kind = EarlierKind::DensityFile;
    std::string chartTemplate;  // the template a measurement file was read with, if any
};

/// How a comparison names what it read: "last.den.txt (a density file)",
/// "m.txt (a measurement file, with the chart template chart.cgats)".
std::string earlierRunTitle(const EarlierRun& earlier);

/// Reads and builds an earlier density file as the current one is read and built (same checks,
/// same extraction, smoothing and auto-correction when the options ask for them), saving
/// nothing; a calibration curves file is read back as it was written. A window reads with
/// Blocking::Never, so that a pipe or a device is refused rather than waited on.
Result<EarlierRun> readEarlierRun(const std::string& path, const ConversionOptions& options,
                                  Blocking blocking);

/// The same for the bytes of such a file, named `name`.
Result<EarlierRun> earlierRunOfBytes(std::string_view bytes, const std::string& name,
                                     const ConversionOptions& options);

/// The same for a density text that came from elsewhere (a converted measurement file), named
/// `name`.
Result<EarlierRun> earlierRunOfText(const TextList& densityText, const std::string& name,
                                    const ConversionOptions& options);

/// The reason of a box about an earlier file: "comparing with NAME" first, since the window
/// names another file.
std::string earlierRunReason(const ProblemBox& box, std::string_view name);

/// The current build against the earlier one, on the current build's steps.
Result<RunComparison> compareWithEarlier(const BuiltCurves& current, const EarlierRun& earlier);

}  // namespace quendal
