#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curves/ink_densities.h"
#include "curves/step_ladder.h"
#include "input/problem.h"
#include "text/locale_settings.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

namespace quendal {

/// What a build laid out, for views that draw the ramps: every list holds one density per step
/// of the ladder, the same steps and coverage fractions the curves file gets.
struct BuiltCurves {
    std::vector<LadderStep> ladder;
    InkDensities measured;       // as read from the density file
    InkDensities asBuilt;        // as written: after auto-correction when it ran
    bool autoCorrected = false;  // whether auto-correction ran on the ramps
    /// Where the density text was made from measurements: each ink's measured levels, for views
    /// that mark them on the ramps.
    std::optional<MeasuredLevels> measuredLevels;
    /// Where smoothing was chosen: each ramp as smoothed, before any auto-correction, and
    /// whether it was left as measured for want of a rise from its first to its last reading.
    std::optional<InkDensities> smoothed;
    PerInk<bool> leftUnsmoothed{};
    /// Where each step was measured on the printed chart ("C5"), per ink, as the measured
    /// levels name their patches; empty where nothing names them.
    PerInk<std::vector<std::string>> stepPatches;
};

/// One conversion's result: the curves file's lines and what was laid out to make them.
struct Conversion {
    std::int32_t patchCount = 0;
    BuiltCurves curves;
    TextList curvesText;
    /// What the corrections label says when auto-correction changed a ramp.
    std::optional<std::string> correctionsLabel;
    /// What the summary says of how the text was read, where it was read otherwise than plainly:
    /// with decimal commas (kDecimalCommaNote), or its ramps not as four blocks of the patches per
    /// ink in order ("4 ramps of 21 steps, resampled to 17", ExtractedInks::note).
    std::vector<std::string> readingNotes;
    /// Why the ramps as written are suspect, when they fall further than reading noise explains
    /// (fallsWarning); they may still be saved.
    std::string fallsWarning;
};

struct ConversionOptions {
    bool autoCorrect = false;
    LocaleSettings locale;                 // the charset of files without a mark, the separator
    std::optional<TextEncoding> encoding;  // of a file without a mark; none: the locale's
    std::optional<MeasuredLevels> measuredLevels;  // carried into the curves, for the views
    bool smooth = false;                           // smooths every ramp before any auto-correction
};

/// The build of a density text whose patch count was detected when it was opened: finds the
/// data start, checks the count, extracts the four ramps, corrects them when asked and lays out
/// the curves file. Nothing is shown or written.
Result<Conversion> buildCurves(const TextList& densityText, std::int32_t patchCount,
                               const ConversionOptions& options);

/// A density text from its patch count detection to its curves.
Result<Conversion> convertDensityText(const TextList& densityText,
                                      const ConversionOptions& options);

/// A density file's bytes to its curves: read, detect, build.
Result<Conversion> convert(std::string_view densityFileBytes, const ConversionOptions& options);

}  // namespace quendal
