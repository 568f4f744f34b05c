#pragma once

#include <optional>
#include <string>

#include "app/platform.h"
#include "app/window_state.h"
#include "output/run_comparison.h"
#include "text/text_encoding.h"
#include "text/text_list.h"

namespace quendal {

/// An earlier build to compare the current one with: its file's name and the curves it lays
/// out.
struct EarlierRun {
    std::string name;
    BuiltCurves curves;
};

/// Reads an earlier density file as "Open Density File" and "Build Quendal File" read the
/// current one (same checks, same extraction, auto-correction when `autoCorrect`), but saves
/// nothing. Failures reach `platform`'s error box as the handlers report them, with "comparing
/// with NAME" first in the reason; then nothing is returned. What escapes the handlers (a file that
/// cannot be read) escapes here too.
std::optional<EarlierRun> readEarlierRun(Platform& platform, const std::string& path,
                                         std::optional<TextEncoding> encoding, bool autoCorrect);

/// The same for a density text that came from elsewhere (a converted measurement file), named
/// `name`.
std::optional<EarlierRun> earlierRunOfText(Platform& platform, TextList densityText,
                                           const std::string& name, bool autoCorrect);

/// The current build against the earlier one, on the current build's steps.
RunComparison compareWithEarlier(const BuiltCurves& current, const EarlierRun& earlier);

}  // namespace quendal
