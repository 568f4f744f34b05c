#pragma once

#include <optional>
#include <string>

#include "app/platform.h"
#include "output/earlier_run.h"

namespace quendal {

/// Reads an earlier file for a comparison in the window, built as `current` was (smoothed,
/// auto-corrected): a density file, a calibration curves file, or a measurement file, imported
/// with the template of its chart asked for where it names its patches only. Its problems show
/// in the window's error boxes, "comparing with NAME" first in each reason, and nothing is
/// returned; nothing either when the template's dialog is cancelled. What no check foresaw (a
/// file that cannot be decoded) throws, for the default handler.
std::optional<EarlierRun> readEarlierRun(Platform& platform, const std::string& path,
                                         std::optional<TextEncoding> encoding,
                                         const BuiltCurves& current);

}  // namespace quendal
